// A provider of full-screen advertisements, as `VekAdManager` sees it.
#pragma once

#include "engine/core/event.h"

namespace tavora::vek {

class IAdsInterface : public virtual Tracked {
 public:
  virtual bool IsVideoRewardAdsReady() const = 0;
  virtual bool IsInterstitialAdsReady() const = 0;
  virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) = 0;
  virtual void ShowInterstitial(Action onAdClosed) = 0;
};

}  // namespace tavora::vek
