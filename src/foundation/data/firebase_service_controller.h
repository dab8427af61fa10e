// The game's door to remote configuration and analytics. It fetches at launch, then starts the data load; the tables
// themselves are read through their declarations (tables.h).
#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "platform/remote_config.h"

namespace tavora {

class FirebaseServiceController : public Singleton<FirebaseServiceController> {
 public:
  FirebaseServiceController() { keepAcrossScenes = true; }

  /// Makes most tables ignore their remote value.
  bool isTestMode = false;
  bool isFirebaseInited = false;

  void OnFetchCompleted(const TaskResult& fetchTask);

  /// The test devices' ids: the remote list once it lists one, else the local one.
  std::vector<std::string> GetPlayTestIds() const;
  bool GetEnableGiftCodeIOS() const;

  bool IsTestDevice() const;

  // Analytics. A currency's `name` is "coin", "gem" or "energy".
  void LogEarn(const std::string& name, int amount, const std::string& source);
  void LogSpend(const std::string& name, int amount, const std::string& source);
  void LogEventTaskStart(const std::string& taskID);
  void LogEventTaskEnd(const std::string& taskID);
  void LogEvent(const std::string& EventName);
  void LogErrorBoard() { LogEvent("NoItemOnBoard"); }
  void LogErrorDeserializeData(const std::string& data, const std::string& err);
  void LogUsingBackUpData(const std::string& data);
  void LogStartDailyMission() { LogEvent("StartDailyMission"); }
  void LogFinishDailyMission() { LogEvent("FinishDailyMission"); }
  void LogSkipStory(const std::string& KeyText);
  void LogEventIAPOnTask(const std::string& packID);
  /// Boosters are not reported.
  void LogEventBoosterUsed(const std::string& /*boosterID*/) {}
  // These three are skipped on test devices.
  void LogUserGuideByStep(const std::string& txtKey);
  void LogAdsShow(const std::string& adsName);
  void LogAdsView(const std::string& adsName);

  // The game keeps no accounts and no server copy of the save: these do nothing, and call no callback.
  using MessageCallback = std::function<void(const std::string& message)>;
  using SavedCallback = std::function<void(const std::string& message, bool isFirstTimeLoggedIn)>;
  void SignInWithFBToken(const std::string& /*token*/, MessageCallback /*successCallback*/,
                         MessageCallback /*failCallback*/) {}
  void SignOutAuth() {}
  void SaveDataToDatabase(SavedCallback /*successCallback*/, MessageCallback /*failCallback*/) {}
  void DeleteAccount() {}
  void PostData() {}
  /// Wipes the device's data and restarts the game; meant to follow an account's deletion.
  void ReloadAfterDeleteAcc(const TaskResult& deleteTask);

 private:
  void OnRegistration() override;
  void OnDependenciesChecked(DependencyStatus status);
};

}  // namespace tavora
