#include "economy/ads/ads_data.h"

#include "economy/ads/ads_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

constexpr double kCountLifeSeconds = 18 * kSecondsPerHour;

}  // namespace

AdsSetting AdsData::Rule() const { return AdsController::GetAdsSettingByName(adsName); }

double AdsData::SecondsSinceView() { return Clock::Since(adsTimeStamp, "adsTimeStamp of " + adsName); }

// A view stamped after now counts today, so that a clock set forward and back gives no extra views.
bool AdsData::CanShowAdsWithQuota() {
  Clock::Believe(adsTimeStamp, "adsTimeStamp of " + adsName);
  if (Clock::DayOf(adsTimeStamp.local) != Clock::Today()) adsCount = 0;
  return adsCount < Rule().adsQuota;
}

bool AdsData::CanShowAds() { return CanShowAdsWithQuota() && SecondsSinceView() > Rule().adsCooldown; }

bool AdsData::HasCooldown() {
  if (SecondsSinceView() > kCountLifeSeconds) adsCount = 0;
  return SecondsSinceView() <= Rule().adsCooldown;
}

void AdsData::OnShowAds() {
  adsCount = Utils::Saturated(adsCount + 1.0);
  adsTimeStamp = Clock::Now();
}

int AdsData::GetAdsCooldownSecond() {
  const int cooldown = Rule().adsCooldown;
  return std::clamp(Utils::Saturated(cooldown - SecondsSinceView()), 0, std::max(0, cooldown));
}

void AdsData::ResetAdsCoolDown() { adsTimeStamp = Clock::Now().Earlier(Rule().adsCooldown); }

AdsData& AdsDataCollection::GetAdsDataByName(const std::string& name) {
  if (AdsData* stored = FindLastNamed(adsCollection, name)) return *stored;
  // A placement that the class took up since the load still counts its views.
  return adsCollection.emplace_back(AdsData{name});
}

// Matched by name: a count kept under another name would leave a placement without one, free of quota and cooldown.
void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  std::vector<AdsData> records;
  for (const AdsSetting& setting : settings) {
    const AdsData* stored = FindLastNamed(adsCollection, setting.adsName);
    records.push_back(stored ? *stored : AdsData{setting.adsName});
  }
  adsCollection = std::move(records);
}

}  // namespace tavora
