#include "sdk/samples/main_sample_controller.h"

#include "engine/io/preferences.h"
#include "sdk/apps/vek_app.h"
#include "sdk/apps/vek_user.h"
#include "sdk/core/facade.h"
#include "sdk/core/vek_core.h"
#include "sdk/notify/notification_manager.h"
#include "sdk/samples/sample_scene_names.h"

namespace tavora::vek {
namespace {

AdmobInfo SampleAdmobInfo() {
  using enum AdmobInfo::AdmobAdFormat;
  return {"YOUR_ADMOB_APPID",
          {{"Admob_AppOpen_AdUnitId", AppOpen},
           {"Admob_Banner_AdUnitId", Banner},
           {"Admob_Interstitial_AdUnitId", Interstitial},
           {"Admob_RewardedIntersitial_AdUnitId", RewardedIntersitial},
           {"Admob_Rewarded_AdUnitId", Rewarded},
           {"Admob_Native_AdUnitId", Native}}};
}

MAXInfo SampleMAXInfo() {
  using enum MAXInfo::MAXAdFormat;
  return {"YOUR_MAX_SDK_KEY",
          "MAX_SDK_VERSION",
          {{"MAX_Banner_AdUnitId", Banner},
           {"MAX_Interstitial_AdUnitId", Interstitial},
           {"MAX_Native_AdUnitId", Native},
           {"MAX_MREC_AdUnitId", MREC},
           {"MAX_Rewarded_AdUnitId", Rewarded}}};
}

}  // namespace

void MainSampleController::Awake() {
  // Each run counts its play time and its session afresh.
  for (const char* key : {"VekTotalTimePlay", "is_first_session_time", "VekSessionTime"}) Prefs().DeleteKey(key);
  SetVekEventHandler();
}

void MainSampleController::SetVekEventHandler() {
  VekCoreBase::Events().OnLoginSuccess.Subscribe(*this, [this] { OnLoginSuccess(); });
  VekCoreBase::Events().OnApiError.Subscribe(*this, Instance_OnApiError);
  NotificationEvents& notifications = NotificationManager::Events();
  notifications.OnLog.Subscribe(*this, [this](const std::string& line) { gameUI->txtLog->SetText(line); });
  notifications.OnException.Subscribe(*this,
                                      [this](const std::exception& error) { gameUI->txtLog->SetText(error.what()); });
}

void MainSampleController::Start() {
  SetButtonClickEvent();
  GetVekConfig();
  VekCore::Instance().SetFunctionGetAdjustId([] { return "vekiduser"; });
}

void MainSampleController::SetButtonClickEvent() {
  gameUI->btnAdsInhouse->onClick.Subscribe(*this, BtnAdsInhouseClick);
  gameUI->btnLeaderboard->onClick.Subscribe(*this, BtnLeaderboardClick);
  gameUI->btnNotification->onClick.Subscribe(*this, BtnTestNotificationClick);
}

void MainSampleController::BtnAdsInhouseClick() { Scenes().Load(kSampleAdsScene); }

void MainSampleController::BtnLeaderboardClick() { Scenes().Load(kLeaderBoardScene); }

void MainSampleController::BtnTestNotificationClick() { Scenes().Load(kNotificationScene); }

void MainSampleController::GetVekConfig() {
  VekCore::Instance().GetConfig(WhileAlive(*this, [this](const ConfigResponse& config) { OnConfig(config); }));
}

void MainSampleController::OnConfig(const ConfigResponse& config) {
  VekCore::Instance().SetEnvironment(config.environment);
  const LoginInfo& info = VekCore::Instance().GetLoginInfo();
  gameUI->txtDeviceId->SetText("DeviceId: " + info.deviceId);
  gameUI->txtOS->SetText("OS: " + std::to_string(info.os));
  gameUI->txtVersion->SetText("Version: " + info.version);
  gameUI->txtPackageName->SetText("PackageName: " + info.pkName);
  gameUI->txtSdkVersion->SetText("SdkVersion: " + info.sdkVersion);
  CheckUpdate();
}

void MainSampleController::CheckUpdate() {
  const auto onUpdate = [this](const UpdateInfo& update) {
    if (update.forceUpdate == 1) gameUI->txtUpdateMessage->SetText("Force: " + update.message);
    if (update.forceUpdate == 0) gameUI->txtUpdateMessage->SetText("Not Force: " + update.message);
    InitVek();
  };
  const auto onNothing = [this] {
    gameUI->txtUpdateMessage->SetText("Nothing Update");
    InitVek();
  };
  const auto onError = [this](std::int64_t, const std::string& error) {
    LogError("{}", error);
    gameUI->txtUpdateMessage->SetText("Get Update Error: " + error);
    InitVek();
  };
  VekApp::GetUpdate("en", WhileAlive(*this, onUpdate), WhileAlive(*this, onNothing), WhileAlive(*this, onError));
}

void MainSampleController::InitVek() {
  VekCore& core = VekCore::Instance();
  core.SetAdjustInfo({"YOUR_ADJUST_APP_TOKEN_KEY", "YOUR_ADJUST_ENVIRONMENT", "YOUR_ADJUST_SDK_VERSION"});
  core.SetIronSourceInfo({"YOUR_IRONSOURCE_APP_KEY", "YOUR_IRONSOURCE_SDK_VERSION"});
  core.SetAdmobInfo(SampleAdmobInfo());
  core.SetMAXInfo(SampleMAXInfo());
  core.SetFacebookInfo({"FACEBOOK_APP_ID", "FACEBOOK_CLIENT_TOKEN"});
  core.Init();
}

void MainSampleController::OnLoginSuccess() {
  gameUI->txtLoginStatus->SetText("Vek Logged");
  const auto show = [this](const UserProperties& properties) {
    if (properties.data) gameUI->txtIAPRevenue->SetText(json::Dump(properties.data));
  };
  VekUser::GetProperties(WhileAlive(*this, show), [](std::int64_t, const std::string& error) {
    LogError("VekUser.GetProperties error: {}", error);
  });
}

void MainSampleController::Instance_OnApiError(const std::string& apiUrl, std::int64_t statusCode,
                                               const std::string& error) {
  LogError("apiUrl: {0} - {1}", apiUrl, statusCode);
  LogError("error: {}", error);
}

void BackController::Start() {
  btnBack->onClick.Subscribe(*this, [] { Scenes().Load(kMainSampleScene); });
}

void ConfigureAndLogIn() {
  VekCore::Instance().GetConfig([](const ConfigResponse& config) {
    VekCore::Instance().SetEnvironment(config.environment);
    VekCore::Instance().Init();
  });
}

void LoginIfNeeded::Start() {
  if (!VekCore::Instance().IsLoggedIn()) ConfigureAndLogIn();
}

}  // namespace tavora::vek
