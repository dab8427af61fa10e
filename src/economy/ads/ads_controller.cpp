/*
 * Decides when an advertisement may appear and hands the showing to the first adapter that is
 * ready. The stored view counters are matched to the current class's settings on loading and
 * staged again after each counted view. A video pays through callbacks that the adapter runs
 * later. An interstitial must pass the tests of spell, class, time, counts and spending, and
 * AfterInterstitial raises a count, tests and shows in one call.
 */
#include "economy/ads/ads_controller.h"

#include "economy/ads/player_classify_controller.h"
#include "economy/ads/string_record.h"
#include "engine/io/storage.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora {
namespace {

struct PacingCounter {
  int AdsController::*count;
  int AdsFullCondition::*threshold;
};

// IsInterstitialReady tests these pairs and ShowInterstitial clears by them, so a counter left out
// here neither triggers an interstitial nor starts over.
constexpr PacingCounter kPacingCounters[] = {{&AdsController::currentToMapCount, &AdsFullCondition::ToMapCount},
                                             {&AdsController::currentDoneTaskCount, &AdsFullCondition::DoneTaskCount},
                                             {&AdsController::currentDoneLevelCount, &AdsFullCondition::DoneLevelCount},
                                             {&AdsController::currentDecorCount, &AdsFullCondition::DecorCount}};

PlayerClassifyController& Classes() { return PlayerClassifyController::Instance(); }

}  // namespace

void AdsController::OnRegistration() {
  // The order of the children ranks the adapters: FirstThat takes the earliest that passes, and
  // the banner uses the first alone.
  for (const auto& child : GetNode().Children())
    if (auto* adapter = child->Get<IAdsInterface>()) adsController.emplace_back(adapter);
}

IAdsInterface* AdsController::FirstThat(bool (IAdsInterface::*test)() const) const {
  for (const auto& adapter : adsController)
    if (adapter && std::invoke(test, *adapter)) return adapter.Get();
  return nullptr;
}

void AdsController::LoadAdsData() {
  if (!DataFolder().Exists(kDataFile)) return ResetData();
  try {
    adsDataCollection = json::Parse<AdsDataCollection>(ReadStringRecord(DataFolder().Read(kDataFile).value_or("")));
  } catch (const std::runtime_error& error) {
    DataFolder().KeepDamaged(kDataFile, error.what(), "fresh counters", LogLevel::Error);
    return ResetData();
  }
  // The settings may have changed since the save: new placements start at zero and dropped ones
  // lose their counts. The result is not staged until the next save.
  adsDataCollection.UpdateAdsCollection(Classes().GetAdsSettings().adsSettings);
}

void AdsController::SaveAdsData() {
  // The bytes are made now, so a counter changed after this call needs another save.
  DataFolder().Stage(kDataFile, [bytes = WriteStringRecord(json::Dump(adsDataCollection))] { return bytes; });
}

void AdsController::ResetData() {
  adsDataCollection = AdsDataCollection(Classes().GetAdsSettings().adsSettings);
  SaveAdsData();
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& name) {
  const AdsSetting* setting = FindLastNamed(Classes().GetAdsSettings().adsSettings, name);
  // An unknown name gets the default rule: one view a day, with 1800 seconds between views.
  return setting ? *setting : AdsSetting{};
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
  adsDataCollection.OnWatchAdsCompleted(adsName);
  SaveAdsData();
  FirebaseServiceController::Instance().LogAdsView(adsName);
}

void AdsController::SetAdsCount(const std::string& adsName, int adsCount) {
  // The time of the last view stays as it was, so a count set beside a stamp from another day is
  // cleared by the next quota check.
  adsDataCollection.SetAdsCount(adsName, adsCount);
  SaveAdsData();
}

bool AdsController::WatchVideo(VideoOffer offer) {
  if (!IsRewardVideoAdsReady()) return false;
  // Both callbacks hold copies of the offer, as they may run long after this call has returned.
  // `asker` is tested when they run, not here.
  const Action earned = [offer] {
    Store().SaveData();
    if (offer.grant) offer.grant();
    Ads().OnWatchAdsCompleted(offer.placement);
    if (offer.asker && offer.present) offer.present();
  };
  const Action closed = [offer] {
    if (offer.asker && offer.closed) offer.closed();
  };
  ShowVideoReward(earned, closed, offer.placement);
  return true;
}

void AdsController::ShowVideoReward(Action onUserEarnedReward, Action onAdClosed, const std::string& adName) {
  IAdsInterface* adapter = FirstThat(&IAdsInterface::IsVideoRewardAdsReady);
  if (!adapter) return;
  ++Store().rewardsCount;
  adapter->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed), adName);
}

bool AdsController::IsInAdFreeSpell() {
  return SecondsBetween(Clock::BelievePref(kAdFreeSinceKey), Clock::Now()) < kAdFreeSeconds;
}

bool AdsController::IsInterstitialReady() {
  if (IsInAdFreeSpell() || !Classes().SeesUnaskedAds()) return false;
  const AdsFullCondition& rule = Classes().GetAdsFullCondition();
  if (Clock::Since(interstitialTimeStamp, "the last interstitial") < rule.TimeCheck) return false;
  // The count must be strictly greater: with a threshold of 1, a count of 1 fails and 2 passes.
  const auto isExceeded = [&](const PacingCounter& counter) { return this->*counter.count > rule.*counter.threshold; };
  if (std::ranges::none_of(kPacingCounters, isExceeded)) return false;
  if (Prefs().GetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED) >= kAdFreeSpend) return false;
  return FirstThat(&IAdsInterface::IsInterstitialAdsReady);
}

void AdsController::ShowInterstitial(Action onInterstitialClose, const std::string& adName) {
  IAdsInterface* adapter = FirstThat(&IAdsInterface::IsInterstitialAdsReady);
  if (!adapter) return;
  ++Store().interstitialCount;
  adapter->ShowInterstitial(std::move(onInterstitialClose), adName);
  interstitialTimeStamp = Clock::Now();
  ++interstitialCount;
  const AdsFullCondition& rule = Classes().GetAdsFullCondition();
  // Counters at or above their thresholds start over and the rest keep their progress: with
  // thresholds 1 and 1000, counts of 2 and 40 become 0 and 40.
  for (const PacingCounter& counter : kPacingCounters)
    if (this->*counter.count >= rule.*counter.threshold) this->*counter.count = 0;
}

bool AdsController::AfterInterstitial(int AdsController::*counter, const std::string& adName, Action followUp) {
  // Counted before the test, so this very step can make an interstitial due.
  ++(this->*counter);
  if (!IsInterstitialReady()) {
    if (followUp) followUp();
    return false;
  }
  ShowInterstitial(std::move(followUp), adName);
  return true;
}

void AdsController::ShowBannerAds() {
  // A banner that finishes loading in the spell, such as the one asked for when the network starts, is taken away.
  if (IsInAdFreeSpell()) return HideBannerAds();
  const bool allowed =
      activeBanner && Classes().SeesUnaskedAds() && Store().Level() >= Classes().playerClassifyData.LevelBannerAds;
  // Hiding here lets a repeated call bring the banner into line after `activeBanner`, the class or
  // the level has changed.
  if (!allowed) return HideBannerAds();
  if (!adsController.empty()) adsController.front()->ShowBanner();
}

void AdsController::HideBannerAds() {
  if (!adsController.empty()) adsController.front()->HideBanner();
}

}  // namespace tavora
