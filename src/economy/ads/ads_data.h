// The stored view counters of the advertising placements.
#pragma once

#include "economy/ads/ads_settings.h"
#include "engine/core/moment.h"

namespace tavora {

/// One placement's counter. Its rule is the current class's rule of the same name.
struct AdsData {
  std::string adsName = "default";
  /// The views on the day of `adsTimeStamp`.
  int adsCount = 0;
  /// The last view.
  Moment adsTimeStamp;
  JSON_FIELDS(adsName, adsCount, adsTimeStamp)

  // These three first forget a count that is out of date.
  bool CanShowAdsWithQuota();
  bool CanShowAds();
  bool HasCooldown();

  void OnShowAds();
  /// Never more than the rule's cooldown.
  int GetAdsCooldownSecond();
  void ResetAdsCoolDown();

 private:
  AdsSetting Rule() const;
  double SecondsSinceView();
};

class AdsDataCollection {
 public:
  AdsDataCollection() = default;
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings) { UpdateAdsCollection(settings); }

  std::vector<AdsData> adsCollection;
  JSON_FIELDS(adsCollection)

  /// The last record of that name, added when there is none.
  AdsData& GetAdsDataByName(const std::string& name);
  /// Takes the settings' names and order, with the counts held under those names; other records are dropped.
  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);

  bool CanShowAdsWithQuota(const std::string& name) { return GetAdsDataByName(name).CanShowAdsWithQuota(); }
  bool CanShowAds(const std::string& name) { return GetAdsDataByName(name).CanShowAds(); }
  bool HasCooldown(const std::string& name) { return GetAdsDataByName(name).HasCooldown(); }
  int GetAdsCooldownSecond(const std::string& name) { return GetAdsDataByName(name).GetAdsCooldownSecond(); }
  void OnWatchAdsCompleted(const std::string& name) { GetAdsDataByName(name).OnShowAds(); }
  void ResetAdsCount(const std::string& name) { SetAdsCount(name, 0); }
  void SetAdsCount(const std::string& name, int adsCount) { GetAdsDataByName(name).adsCount = adsCount; }
  void ResetAdsCoolDown(const std::string& name) { GetAdsDataByName(name).ResetAdsCoolDown(); }
};

/// The last element with that `adsName`, or null.
template <class List>
auto* FindLastNamed(List& list, const std::string& name) {
  decltype(list.data()) found = nullptr;
  for (auto& element : list)
    if (element.adsName == name) found = &element;
  return found;
}

}  // namespace tavora
