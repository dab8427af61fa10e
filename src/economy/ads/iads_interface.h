// What the advertising policy asks of an ad network's adapter.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace tavora {

/// Any callback may be empty. A showing that fails calls none.
struct IAdsInterface : virtual Tracked {
  virtual bool IsVideoRewardAdsReady() const = 0;
  /// At the close, runs `onUserEarnedReward` if the reward was granted, then `onAdClosed`.
  virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed, const std::string& adName) = 0;
  virtual bool IsInterstitialAdsReady() const = 0;
  virtual void ShowInterstitial(Action onInterstitialClose, const std::string& adsName) = 0;
  /// Loads it first when needed.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowwed() const = 0;
  /// A video or an interstitial has the whole screen, from its opening until its close.
  virtual bool IsShowingFullScreen() const = 0;
};

}  // namespace tavora
