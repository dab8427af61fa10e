/*
 * Places the player in a class by comparing spending and level with two threshold tables, then
 * uses the class as an index into the advertising settings. The constructor and `LoadData` both
 * pass their tables through `Completed`, which is why the getters index without checking sizes.
 * Spending is tried first, so reaching the lowest spending threshold outranks any level.
 */
#include "economy/ads/player_classify_controller.h"

#include "engine/io/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tables.h"

namespace tavora {
namespace {

constexpr int kFirstLevelClass = 1;
constexpr int kFirstPayingClass = 4;

// Adds only the missing tail: with two entries loaded and three defaults, `defaults[2]` alone is
// appended. A longer list is not cut.
template <class T>
void PadWith(std::vector<T>& list, const std::vector<T>& defaults) {
  while (list.size() < defaults.size()) list.push_back(defaults[list.size()]);
}

PlayerClassifyData Completed(PlayerClassifyData data) {
  const PlayerClassifyData defaults;
  PadWith(data.moneyThreshold, defaults.moneyThreshold);
  PadWith(data.LevelThresholds, defaults.LevelThresholds);
  // Classes run from 0 to 6, so both lists need exactly seven entries; missing ones are
  // default-constructed and surplus ones dropped.
  data.adsSettingsCollection.resize(PlayerClassifyController::kClassCount);
  data.adsFullConditions.resize(PlayerClassifyController::kClassCount);
  return data;
}

}  // namespace

PlayerClassifyController::PlayerClassifyController() : playerClassifyData(Completed({})) { keepAcrossScenes = true; }

void PlayerClassifyController::LoadData() { playerClassifyData = Completed(Load(tables::kPlayerClasses)); }

int PlayerClassifyController::GetPlayerClassifyLevel() const {
  const float spend = Prefs().GetFloat(TOTAL_IAP_SPENDED);
  // Going down from the last threshold makes the first match the highest index reached, so `i` = 2
  // gives class 4 + 2 = 6.
  for (int i = kThresholdCount - 1; i >= 0; --i)
    if (spend >= playerClassifyData.moneyThreshold[i]) return kFirstPayingClass + i;
  for (int i = kThresholdCount - 1; i >= 0; --i)
    if (Store().Level() >= playerClassifyData.LevelThresholds[i]) return kFirstLevelClass + i;
  return 0;
}

bool PlayerClassifyController::SeesUnaskedAds() const {
  const int playerClass = GetPlayerClassifyLevel();
  return playerClass >= kFirstLevelClass && playerClass < kFirstPayingClass;
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
  return playerClassifyData.adsSettingsCollection[GetPlayerClassifyLevel()];
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
  return playerClassifyData.adsFullConditions[GetPlayerClassifyLevel()];
}

}  // namespace tavora
