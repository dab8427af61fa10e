// The samples' main screen. It shows the start-up order: configuration, environment, update check, app information,
// login.
#pragma once

#include "engine/ui/controls.h"
#include "sdk/wire/config_response.h"

namespace tavora::vek {

struct MainGameUI : Component {
  Ref<Text> txtLoginStatus, txtUpdateMessage, txtDeviceId, txtOS, txtVersion, txtPackageName, txtSdkVersion,
      txtIAPRevenue;
  Ref<Button> btnAdsInhouse, btnLeaderboard, btnNotification;
  Ref<Text> txtLog;
};

class MainSampleController : public Component {
 public:
  Ref<MainGameUI> gameUI;

  /// The login follows, whatever the answer.
  void CheckUpdate();

 private:
  void Awake() override;
  void Start() override;

  void SetVekEventHandler();
  void SetButtonClickEvent();
  void GetVekConfig();
  void OnConfig(const ConfigResponse& config);
  void OnLoginSuccess();
  static void InitVek();
  static void Instance_OnApiError(const std::string& apiUrl, std::int64_t statusCode, const std::string& error);
  static void BtnAdsInhouseClick();
  static void BtnLeaderboardClick();
  static void BtnTestNotificationClick();
};

/// Leads back to the main screen.
class BackController : public Component {
 public:
  Ref<Button> btnBack;

 private:
  void Start() override;
};

/// The shortest start-up: configuration, environment, login.
void ConfigureAndLogIn();

/// For a screen that may be opened by itself, or before the main screen has logged in.
class LoginIfNeeded : public Component {
  void Start() override;
};

}  // namespace tavora::vek
