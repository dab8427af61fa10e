// The game's door to remote configuration and analytics. It fetches at launch, then starts the data load.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/singleton.h"
#include "engine/io/json.h"
#include "foundation/data/table_check.h"
#include "platform/remote_config.h"

namespace tavora {

/// "test_ids".
struct TestIdCollection {
  std::vector<std::string> ids;
  JSON_FIELDS(ids)
};

/// A table's text: the remote value, or the local asset of the same key.
struct TableText {
  std::string key;
  std::string text;

  /// A remote text that does not parse is refused, and the local asset is used.
  template <class T>
  T Parse() const {
    return Parse<T>(+[](const T&, const TableLinks&) { return TableFlaws{}; }, {});
  }
  /// So is a remote table that parses but fails `check` against the tables that it names. The local tables are held
  /// to the same check by the tests.
  template <class T>
  T Parse(TableFlaws (*check)(const T&, const TableLinks&), const TableLinks& links) const {
    if (IsLocal()) return json::Parse<T>(text);
    try {
      T table = json::Parse<T>(text);
      const TableFlaws flaws = check(table, links);
      if (flaws.empty()) return table;
      Refuse(Describe(flaws));
    } catch (const json::Error& error) {
      Refuse(fmt::format("it does not parse: {}", error.what()));
    }
    return json::Parse<T>(Assets().Table(key));
  }
  bool IsLocal() const { return text == Assets().Table(key); }
  /// Logs the one error line and sends the data-problem event.
  void Refuse(const std::string& reason) const;
};

class FirebaseServiceController : public Singleton<FirebaseServiceController> {
 public:
  FirebaseServiceController() { keepAcrossScenes = true; }

  /// Makes most tables ignore their remote value.
  bool isTestMode = false;
  bool isFirebaseInited = false;

  void OnFetchCompleted(const TaskResult& fetchTask);

  // Tables that always take their remote value.
  TableText GetPlayerClassifyData() const;
  TableText GetItemData() const { return Table("Item_Data"); }
  TableText GetNewUpdateData() const;
  TableText GetVersionApp() const { return Table("version_data"); }
  TableText GetRemoteCMP() const { return Table("remote_CMP"); }
  std::vector<std::string> GetPlayTestIds() const;
  bool GetEnableGiftCodeIOS() const;

  // Tables that take it outside test mode.
  TableText GetInfoMaxLevel() const { return TuningTable("Info_Max_Level"); }
  TableText GetTaskData() const { return TuningTable("task_data"); }
  TableText GetLevelData() const { return TuningTable("Level_Data"); }
  TableText GetDiscoveryList() const { return TuningTable("DiscoveryList"); }
  TableText GetDailygameTask() const { return TuningTable("DailyTask"); }
  TableText GetDiscoveryRewards() const { return TuningTable("DiscoveryRewards"); }
  TableText GetMilestonesData() const { return TuningTable("Milestones_Data"); }
  TableText GetFirstDropsData() const { return TuningTable("First_Drops_Data"); }
  TableText GetFirstBoardData() const;
  TableText GetDoubleBubbleConfig() const { return TuningTable("Double_Bubble_Config"); }
  TableText GetEventPassData() const { return TuningTable("event_pass_data"); }
  TableText GetItemEventPassData() const { return TuningTable("item_event_pass_data"); }
  TableText GetShopItemConfig() const { return TuningTable("Shop_Item_Config"); }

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
  static TableText Table(const std::string& key);
  TableText TuningTable(const std::string& key) const;
};

}  // namespace tavora
