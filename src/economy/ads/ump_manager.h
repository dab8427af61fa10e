// Settles the player's consent at start-up, before the advertising service starts.
#pragma once

#include "engine/core/singleton.h"
#include "platform/consent_platform.h"

namespace tavora {

class UMPManager : public Singleton<UMPManager> {
 public:
  UMPManager() { keepAcrossScenes = true; }

  /// Has the test devices treated as being in the European Economic Area.
  bool _isDebug = false;
  std::vector<std::string> _testDeviceIds;

  /// Runs `callback` however the flow ends. The game is paused while the form may show.
  void InitUMP(Action callback, Action pauseFunc, Action resumeFunc);
  void Init();
  void OnConsentInfoUpdated(const std::optional<FormError>& consentError);
  void PauseGame() const;
  void ResumeGame() const;
  /// Asks again, from the settings, and hands the new answer to the advertising service at once.
  static void ShowPrivacyOptions();

 private:
  void Continue(const std::optional<FormError>& error) const;
  /// A platform that never answers must not hold up the start of the game.
  Routine GiveUpOnTheUpdate();

  Action _callback, _pauseFunc, _resumeFunc;
  /// The update has answered, or the wait for it has ended.
  bool updateSettled = false;
};

}  // namespace tavora
