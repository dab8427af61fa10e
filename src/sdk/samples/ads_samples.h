// The sample of advertisements, and the places where outside providers would go.
#pragma once

#include "engine/ui/text.h"
#include "sdk/ads/ads_interface.h"

namespace tavora::vek {

class TestAdsController : public Component {
 public:
  /// The total play time, to which an advertisement counts.
  Ref<Text> textTime;

  static void ShowInterstitial();
  static void ShowVideoAds();

 private:
  void Start() override { StartRoutine(ShowTimePlayed()); }
  Routine ShowTimePlayed();
};

/// Is never ready, and shows nothing.
class PlaceholderAdsProvider : public Component, public IAdsInterface {
 public:
  bool IsVideoRewardAdsReady() const override { return false; }
  bool IsInterstitialAdsReady() const override { return false; }
  void ShowVideoAds(Action /*onUserEarnedReward*/, Action /*onAdClosed*/) override {}
  void ShowInterstitial(Action /*onAdClosed*/) override {}
};

class SampleIronSourceAdsController : public PlaceholderAdsProvider {};
class SampleMAXAdsController : public PlaceholderAdsProvider {};

}  // namespace tavora::vek
