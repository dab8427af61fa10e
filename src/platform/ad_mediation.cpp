/*
 * Answers ad requests with placeholder screens and reports their course through onEvent. Until
 * Init has run, loads are ignored without an event and a rewarded video fails to show.
 * Interstitials and videos share the one full-screen slot, so while either is open neither is
 * available.
 */
#include "platform/ad_mediation.h"

#include <cmath>

#include "engine/core/world.h"
#include "platform/stand_in_screen.h"

namespace tavora {

void StandInAdMediation::SetConsent(bool value) {
  consent = value;
  ShowPersonalisation(banner.Get());
  ShowPersonalisation(fullScreen.Get());
}

void StandInAdMediation::ShowPersonalisation(StandInScreen* screen) const {
  if (!screen || !screen->personalisation) return;
  screen->personalisation->SetKey(consent.value_or(false) ? "txt_ads_personalised" : "txt_ads_not_personalised");
}

// The count rises first because availability depends on it; the other way round, a first Init
// would report no video.
void StandInAdMediation::Init(const std::string&) {
  ++initCount;
  onEvent(IsRewardedVideoAvailable() ? AdEvent::VideoAvailable : AdEvent::VideoUnavailable);
}

void StandInAdMediation::LoadBanner() {
  if (initCount > 0 && !stalled) World::Current().RunAsync(AnswerBannerLoad());
}

// The fill is read after the wait, so a change made in that frame counts. A repeated load reuses
// the open banner. It is displayed before the event, so a handler that hides it has the last word.
Routine StandInAdMediation::AnswerBannerLoad() {
  co_await NextFrame();
  if (hasFill && !banner) banner = StandInScreen::Open(bannerTemplate);
  ShowPersonalisation(banner.Get());
  if (hasFill) DisplayBanner();
  onEvent(hasFill ? AdEvent::BannerLoaded : AdEvent::BannerLoadFailed);
}

void StandInAdMediation::DisplayBanner() {
  if (banner) banner->GetNode().SetActive(true);
}

void StandInAdMediation::HideBanner() {
  if (banner) banner->GetNode().SetActive(false);
}

// Answers within the call, unlike the banner. A load without fill also discards an interstitial
// that was ready.
void StandInAdMediation::LoadInterstitial() {
  if (initCount == 0 || stalled) return;
  interstitialLoaded = hasFill;
  onEvent(hasFill ? AdEvent::InterstitialReady : AdEvent::InterstitialLoadFailed);
}

void StandInAdMediation::OpenFullScreen(const Template& recipe, const char* adUnit, AdEvent clicked) {
  fullScreen = StandInScreen::Open(recipe);
  ShowPersonalisation(fullScreen.Get());
  fullScreen->onAccept.Subscribe(*fullScreen, [this, clicked] { onEvent(clicked); });
  const ImpressionData impression{std::nullopt, "stand-in", adUnit, "placeholder"};
  onImpression(&impression);
}

void StandInAdMediation::ShowInterstitial() {
  if (failShows || !IsInterstitialReady()) return onEvent(AdEvent::InterstitialShowFailed);
  // A load is good for one showing.
  interstitialLoaded = false;
  OpenFullScreen(interstitialTemplate, "interstitial", AdEvent::InterstitialClicked);
  fullScreen->onDismiss.Subscribe(*fullScreen, [this] {
    // The slot is emptied before the event, so a handler of the close already finds a video
    // available and may open the next ad.
    std::exchange(fullScreen, nullptr)->Close();
    onEvent(AdEvent::InterstitialClosed);
  });
  onEvent(AdEvent::InterstitialOpened);
  onEvent(AdEvent::InterstitialShowSucceeded);
}

void StandInAdMediation::ShowRewardedVideo() {
  if (failShows || !IsRewardedVideoAvailable()) return onEvent(AdEvent::VideoShowFailed);
  videoFinished = false;
  OpenFullScreen(videoTemplate, "rewarded_video", AdEvent::VideoClicked);
  fullScreen->onDismiss.Subscribe(*fullScreen, [this] {
    // Worked out before the close is reported, since a handler may start another video, which
    // resets videoFinished.
    const bool rewardIsDue = videoFinished && rewardAfterClose;
    std::exchange(fullScreen, nullptr)->Close();
    onEvent(AdEvent::VideoClosed);
    if (rewardIsDue) onEvent(AdEvent::VideoRewarded);
  });
  fullScreen->StartRoutine(PlayVideo());
  onEvent(AdEvent::VideoOpened);
}

// After 1.2 of the 3 seconds the bar stands at 0.4 and the label shows 2, which is 1.8 rounded up.
// A pause adds no time, so both stand still. Dismissing the screen before the end earns no reward.
Routine StandInAdMediation::PlayVideo() {
  for (double played = 0; played < kVideoSeconds; played += paused ? 0 : Time().realDelta) {
    fullScreen->progress->fillAmount = static_cast<float>(played / kVideoSeconds);
    fullScreen->detail->SetText(static_cast<int>(std::ceil(kVideoSeconds - played)));
    co_await NextFrame();
  }
  fullScreen->progress->fillAmount = 1;
  fullScreen->detail->SetText("");
  fullScreen->finished->SetActive(true);
  videoFinished = true;
  if (!rewardAfterClose) onEvent(AdEvent::VideoRewarded);
}

}  // namespace tavora
