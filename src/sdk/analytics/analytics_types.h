// The enumerations that analytics events carry. Their names and numbers go on the wire.
#pragma once

namespace tavora {

enum class LevelTrackingStatus { start, win, lose, quit };
enum class TaskQuestStatus { start, candone, done };
enum class AdType {
  interstitial = 1,
  videoReward,
  banner,
  interstitialReward,
  native,
  appOpenAd,
  collapsibleBanner,
  MREC,
  offerWall
};
enum class AdActionType { show = 1, click, view };
enum class FlowType { earn = 1, spend };
enum class AdPlatform { Ironsource = 1, Applovin, GoogleMobileAds };

}  // namespace tavora
