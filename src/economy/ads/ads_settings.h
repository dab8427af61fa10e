// The table "Player_Classify_Data": who belongs to which class, and each class's advertising rules.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace tavora {

/// One placement's rule.
struct AdsSetting {
  std::string adsName = "default";
  /// Views per calendar day.
  int adsQuota = 1;
  /// The least seconds between two views.
  int adsCooldown = 1800;
  JSON_FIELDS(adsName, adsQuota, adsCooldown)
};

struct AdsSettings {
  std::vector<AdsSetting> adsSettings;
  JSON_FIELDS(adsSettings)
};

/// The pacing of interstitials: one of the counts must be exceeded, and `TimeCheck` seconds must have passed.
struct AdsFullCondition {
  std::string Task_ID = "0_1_1";
  int ToMapCount = 1000;
  int DoneTaskCount = 1000;
  int DoneLevelCount = 1000;
  int DecorCount = 1;
  int TimeCheck = 300;
  JSON_FIELDS(Task_ID, ToMapCount, DoneTaskCount, DoneLevelCount, DecorCount, TimeCheck)
};

struct PlayerClassifyData {
  /// Of the classes 4, 5 and 6.
  std::vector<float> moneyThreshold{0.99f, 9.99f, 19.99f};
  /// Of the classes 1, 2 and 3.
  std::vector<int> LevelThresholds{7, 15, 21};
  // Both are indexed by the class.
  std::vector<AdsSettings> adsSettingsCollection;
  std::vector<AdsFullCondition> adsFullConditions;
  int LevelBannerAds = 0;
  JSON_FIELDS(moneyThreshold, LevelThresholds, adsSettingsCollection, adsFullConditions, LevelBannerAds)
};

}  // namespace tavora
