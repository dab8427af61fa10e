// Lets the advertisement host choose, for each show, between the in-house creative and the outside providers, and
// falls back to the other.
#pragma once

#include "sdk/ads/ad_inhouse_controller.h"

namespace tavora::vek {

/// When neither source has an advertisement, no callback is called.
class VekAdManager : public Component {
 public:
  /// May be none.
  Ref<AdInhouseController> adInhouseController;

  virtual bool IsRewardVideoAdsReady() const;
  virtual bool IsInterstitialReady() const;
  virtual bool CanShowAds(const std::string& /*adsName*/) const { return true; }
  virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed);
  /// `OnShowCompleted` runs as soon as the advertisement has opened.
  virtual void ShowInterstitial(Action OnShowCompleted, Action onAdClosed);

 protected:
  /// Collects the outside providers, on this object and under it.
  void Start() override;

 private:
  using Readiness = bool (IAdsInterface::*)() const;

  IAdsInterface* OutHouseWith(Readiness isReady) const;
  IAdsInterface* InHouseWith(Readiness isReady) const;
  void ShowInterstitialFrom(AdSourceType source, const Action& OnShowCompleted, const Action& onAdClosed);
  void ShowVideoAdsFrom(AdSourceType source, const Action& onUserEarnedReward, const Action& onAdClosed);

  // Each answers whether it showed one.
  bool ShowInterstitialOutHouse(const Action& OnShowCompleted, const Action& onAdClosed);
  bool ShowInterstitialInHouse(const Action& OnShowCompleted, const Action& onAdClosed);
  bool ShowVideoAdsOutHouse(const Action& onUserEarnedReward, const Action& onAdClosed);
  bool ShowVideoAdsInHouse(const Action& onUserEarnedReward, const Action& onAdClosed);

  std::vector<Ref<IAdsInterface>> adOutHouseController;
};

/// The manager as a single instance that lasts the whole run.
class CustomAdsController : public VekAdManager, public HasInstance<CustomAdsController> {
  void Start() override;
};

}  // namespace tavora::vek
