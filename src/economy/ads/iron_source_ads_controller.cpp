/*
 * Carries the policy's requests to the mediation service and turns the service's events back into
 * callbacks, reports and banner messages. Start sets a latest time for the initialisation, which
 * InitIronSource may bring forward. A show call stores its callbacks and the placement's name and
 * then returns; OnAdEvent runs the callbacks when the advertisement closes. Videos and
 * interstitials share that one name, so the state fits a single advertisement at a time.
 */
#include "economy/ads/iron_source_ads_controller.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/player_prefs_native.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "foundation/core/message_manager.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/consent_platform.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

constexpr double kInitDelaySeconds = 0.5;
constexpr double kLatestInitSeconds = 180;
constexpr double kReloadSeconds = 30;
constexpr const char* kAdPlatform = "ironSource";
constexpr const char* kNeverAsked = "NO2878";
constexpr size_t kLongestRefusal = 3;

AdMediation& Mediation() { return Service<AdMediation>(); }

void Report(AdType type, const std::string& placement, AdActionType action) {
  // Without a bridge the report is dropped and the advertisement goes on.
  if (auto* bridge = APIController::TryInstance()) bridge->LogAdViewedTracking(type, placement, action);
}

// Taken before it runs, so that a close which is reported twice does nothing the second time.
void RunOnce(Action& callback) {
  // The member is already empty while the callback runs, so a callback that starts another
  // advertisement can store a new one there without losing it afterwards.
  if (const Action taken = std::exchange(callback, nullptr)) Guarded("an advertisement's callback", taken);
}

}  // namespace

void IronSourceAdsController::Start() { StartRoutine(InitAtLatest()); }

Routine IronSourceAdsController::InitAtLatest() {
  co_await NextFrame();
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this);
  co_await Seconds(kLatestInitSeconds);
  // Tested after the wait, since InitIronSource may have finished in the meantime. A second pass
  // would subscribe the handlers and initialise the service again.
  if (!isIronsourceInit) SetAdsTrackingAndInitIronsource();
}

Routine IronSourceAdsController::InitIronSource() {
  co_await Seconds(kInitDelaySeconds);
  if (!isIronsourceInit) SetAdsTrackingAndInitIronsource();
}

void IronSourceAdsController::Handle(const Message& message) {
  MessageManager::Instance().RemoveSubcriber(message.type, *this);
}

// Does not test `isIronsourceInit` itself, so callers must. The handlers are attached and the
// consent is passed before Init, so that events of the first load find a listener and the service
// starts with the player's answer.
void IronSourceAdsController::SetAdsTrackingAndInitIronsource() {
  isIronsourceInit = true;
  Mediation().onImpression.Subscribe(*this, ImpressionSuccessEvent);
  Mediation().onEvent.Subscribe(*this, [this](AdEvent event) { OnAdEvent(event); });
  PassConsent();
  Mediation().Init(appKey);
  Mediation().LoadBanner();
}

void IronSourceAdsController::PassConsent() { Mediation().SetConsent(IsCMPConsent()); }

// Every platform but Android keeps the consent platform's answer in the game's own preferences.
bool IronSourceAdsController::IsCMPConsent() {
  // A missing key yields the six characters of `kNeverAsked`, and 6 > 3 answers true. A stored
  // text of three characters or fewer answers false.
  const std::string text = Device().platform == Platform::Android
                               ? Ot::Utils::PlayerPrefsNative::GetString(kAdditionalConsentKey, kNeverAsked)
                               : Prefs().GetString(kAdditionalConsentKey, kNeverAsked);
  LogInfo("CMPString: {}", text);
  // Any text that names our network, "2878", is longer than this.
  return text.size() > kLongestRefusal;
}

void IronSourceAdsController::Update() {
  // `timeStamp` starts at 0, so a service initialised at game time 10 gets its first check just
  // after 30, and one initialised at 180 gets it on the next update.
  if (!isIronsourceInit || Time().now - timeStamp <= kReloadSeconds) return;
  timeStamp = Time().now;
  if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronSourceAdsController::OnApplicationPause(bool paused) { Mediation().OnApplicationPause(paused); }

bool IronSourceAdsController::IsVideoRewardAdsReady() const { return Mediation().IsRewardedVideoAvailable(); }

bool IronSourceAdsController::IsInterstitialAdsReady() const { return Mediation().IsInterstitialReady(); }

void IronSourceAdsController::LoadInterstitial() { Mediation().LoadInterstitial(); }

void IronSourceAdsController::LoadRewardedVideo() { throw std::logic_error("LoadRewardedVideo is not implemented"); }

void IronSourceAdsController::ShowVideoAds(Action earned, Action closed, const std::string& adName) {
  // Cleared for each video, so that a reward granted in the last one cannot pay for this one.
  canReceiveReward = false;
  onUserEarnedReward = std::move(earned);
  onAdClosed = std::move(closed);
  adsName = adName;
  Report(AdType::videoReward, adsName, AdActionType::show);
  Mediation().ShowRewardedVideo();
}

void IronSourceAdsController::OnVideoClosed() {
  // Both are taken first, since the reward's callback may start the next video.
  Action earned = std::exchange(onUserEarnedReward, nullptr);
  Action closed = std::exchange(onAdClosed, nullptr);
  // A video closed without a reward drops `earned` unrun, yet `closed` still runs.
  if (canReceiveReward) RunOnce(earned);
  RunOnce(closed);
}

void IronSourceAdsController::ShowInterstitial(Action closed, const std::string& adName) {
  onInterstitialClose = std::move(closed);
  adsName = adName;
  Report(AdType::interstitial, adsName, AdActionType::show);
  Mediation().ShowInterstitial();
}

void IronSourceAdsController::ShowBanner() {
  if (isBannerShowed) return;
  // No banner is shown yet on this path; OnBannerLoaded takes over when the load succeeds.
  // HideBanner leaves `isBannerLoaded` set, so a later call displays the banner without loading it
  // again.
  if (!isBannerLoaded) return Mediation().LoadBanner();
  Mediation().DisplayBanner();
  isBannerShowed = true;
  Send(RuxMessageType::OnBannerStateChange, true);
}

void IronSourceAdsController::HideBanner() {
  Mediation().HideBanner();
  // Without the message the bottom bars would stay raised over nothing.
  if (std::exchange(isBannerShowed, false)) Send(RuxMessageType::OnBannerStateChange, false);
}

void IronSourceAdsController::OnBannerLoaded() {
  // A loaded banner counts as shown at once. The policy is asked afterwards: if it allows the
  // banner, ShowBanner returns early on this flag; if not, HideBanner finds the flag set and sends
  // the message that lowers the bars again.
  isBannerLoaded = isBannerShowed = true;
  Send(RuxMessageType::OnBannerStateChange, true);
  Ads().ShowBannerAds();
}

void IronSourceAdsController::OnAdEvent(AdEvent event) {
  switch (event) {
    case AdEvent::VideoOpened:
    case AdEvent::InterstitialOpened:
      isFullScreenShowing = true;
      return;
    case AdEvent::VideoRewarded:
      // Only noted here; OnVideoClosed pays.
      canReceiveReward = true;
      return Report(AdType::videoReward, adsName, AdActionType::view);
    case AdEvent::VideoClicked:
      return Report(AdType::videoReward, adsName, AdActionType::click);
    case AdEvent::VideoClosed:
      // Cleared before the callbacks run, so that whatever they open finds IsShowingFullScreen
      // false for this adapter.
      isFullScreenShowing = false;
      return OnVideoClosed();
    case AdEvent::InterstitialShowSucceeded:
      return Report(AdType::interstitial, adsName, AdActionType::view);
    case AdEvent::InterstitialClicked:
      return Report(AdType::interstitial, adsName, AdActionType::click);
    case AdEvent::InterstitialClosed:
      isFullScreenShowing = false;
      return RunOnce(onInterstitialClose);
    case AdEvent::BannerLoaded:
      return OnBannerLoaded();
    case AdEvent::BannerLoadFailed:
      isBannerLoaded = false;
      return Send(RuxMessageType::OnBannerStateChange, false);
    case AdEvent::BannerScreenPresented:
      return LogInfo("BannerAdScreenPresentedEvent");
    default:
      return;
  }
}

void IronSourceAdsController::ImpressionSuccessEvent(const ImpressionData* impression) {
  if (!impression) return;
  // An impression without revenue is still logged, with the value 0, and both receivers get the
  // same figure.
  const double value = impression->revenue.value_or(0);
  Service<Analytics>().LogEvent("ad_impression", {{"ad_platform", kAdPlatform},
                                                  {"ad_source", impression->adNetwork},
                                                  {"ad_unit_name", impression->adUnit},
                                                  {"ad_format", impression->instanceName},
                                                  {"currency", "USD"},
                                                  {"value", value}});
  if (auto* bridge = APIController::TryInstance())
    bridge->LogIaaAdImpression(kAdPlatform, impression->adNetwork, impression->adUnit, value);
}

void IronsourceAdsControllerExample::Init() {
  // Later calls do nothing. No events are subscribed to here, so this class starts the service
  // without running callbacks or reports.
  if (std::exchange(isInit, true)) return;
  const bool consent = IronSourceAdsController::IsCMPConsent();
  LogInfo("Ironsource Consent: {}", consent ? "True" : "False");
  Mediation().SetConsent(consent);
  Mediation().Init(appKey);
}

}  // namespace tavora
