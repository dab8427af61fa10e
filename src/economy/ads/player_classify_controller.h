// Sorts the player into a class by spending and level: 0 is a beginner, 1 to 3 have not paid, 4 to 6 have.
#pragma once

#include "economy/ads/ads_settings.h"
#include "engine/core/singleton.h"

namespace tavora {

/// The class is worked out at every call, so it follows spending and level at once.
class PlayerClassifyController : public Singleton<PlayerClassifyController> {
 public:
  /// The preference that sums real-money spending.
  static constexpr const char* TOTAL_IAP_SPENDED = "total_spended";
  static constexpr int kClassCount = 7;
  /// Of spending and of level, each.
  static constexpr int kThresholdCount = 3;

  PlayerClassifyController();

  void LoadData();
  int GetPlayerClassifyLevel() const;
  int GetPlayerType() const { return GetPlayerClassifyLevel() + 1; }
  /// Whether the class is one that is shown interstitials and the banner.
  bool SeesUnaskedAds() const;
  const AdsSettings& GetAdsSettings() const;
  const AdsFullCondition& GetAdsFullCondition() const;

  PlayerClassifyData playerClassifyData;
};

}  // namespace tavora
