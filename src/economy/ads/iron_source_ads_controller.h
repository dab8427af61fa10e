// The adapter between the advertising policy and the ad-mediation service.
#pragma once

#include "economy/ads/iads_interface.h"
#include "engine/core/singleton.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

enum class AdEvent;
struct ImpressionData;

class IronSourceAdsController : public Singleton<IronSourceAdsController>, public IAdsInterface, public IMessageHandle {
 public:
  std::string appKey;
  Template gdprPanelTemplate;

  /// Initialises the service after half a second, unless that has been done.
  Routine InitIronSource();
  void SetAdsTrackingAndInitIronsource();
  /// Only a stored consent string that is next to empty counts as a refusal.
  static bool IsCMPConsent();
  /// Tells the service the player's answer as it now stands; the next advertisement follows it.
  static void PassConsent();

  bool IsVideoRewardAdsReady() const override;
  void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed, const std::string& adName) override;
  bool IsInterstitialAdsReady() const override;
  void ShowInterstitial(Action onInterstitialClose, const std::string& adName) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShowwed() const override { return isBannerShowed; }
  bool IsShowingFullScreen() const override { return isFullScreenShowing; }
  void Handle(const Message& message) override;
  void LoadInterstitial();
  /// Throws: the service loads videos by itself.
  void LoadRewardedVideo();

 private:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  Routine InitAtLatest();
  void OnAdEvent(AdEvent event);
  void OnVideoClosed();
  void OnBannerLoaded();
  static void ImpressionSuccessEvent(const ImpressionData* impression);

  // Of the advertisement in progress.
  std::string adsName;
  Action onUserEarnedReward, onAdClosed, onInterstitialClose;
  bool canReceiveReward = false;
  bool isFullScreenShowing = false;

  bool isIronsourceInit = false;
  bool isBannerLoaded = false;
  bool isBannerShowed = false;
  /// The game time of the last check for a loaded interstitial.
  double timeStamp = 0;
};

/// The least that starts the service.
class IronsourceAdsControllerExample : public Component {
 public:
  std::string appKey;

  void Init();

 private:
  bool isInit = false;
};

}  // namespace tavora
