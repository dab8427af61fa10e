// The one entry through which the game asks about and shows advertisements: quotas, cooldowns, pacing and the banner.
#pragma once

#include "economy/ads/ads_data.h"
#include "economy/ads/iads_interface.h"
#include "engine/core/singleton.h"

namespace tavora {

/// A reward in exchange for a video.
///
///   Ads().WatchVideo({.placement = "Ad_EnergyItem",
///                     .grant = [] { Store().AddEnergy(20, true); },
///                     .asker = this,
///                     .present = [this] { OnClickClose(); }});
struct VideoOffer {
  std::string placement;
  /// Pays. It runs even when the asker is gone, so it captures copies and `Ref`s, never `this`.
  Action grant = nullptr;
  Ref<const Tracked> asker = nullptr;
  /// Runs once the reward is paid and the view counted, if the asker still lives.
  Action present = nullptr;
  /// Runs last, whether or not the reward was earned, if the asker still lives.
  Action closed = nullptr;
};

/// Its adapters are the `IAdsInterface`s of its node's children.
class AdsController : public Singleton<AdsController> {
 public:
  static constexpr const char* kDataFile = "ads_data.dat";
  /// The preference with the game time stamp at which the last ad-free spell began.
  static constexpr const char* kAdFreeSinceKey = "removeads_timestamp";
  static constexpr int kAdFreeSeconds = 1800;
  /// Spending this much ends interstitials for good.
  static constexpr float kAdFreeSpend = 4.99f;

  AdsController() { keepAcrossScenes = true; }

  // The counters. A save reaches the disk at the end of the frame, together with the record.
  void LoadAdsData();
  void SaveAdsData();
  void ResetData();
  static AdsSetting GetAdsSettingByName(const std::string& name);
  AdsData& GetAdsDataByName(const std::string& name) { return adsDataCollection.GetAdsDataByName(name); }
  bool CanShowAdsWithQuota(const std::string& adsName) { return adsDataCollection.CanShowAdsWithQuota(adsName); }
  /// Below the quota, and past the cooldown.
  bool CanShowAds(const std::string& adsName) { return adsDataCollection.CanShowAds(adsName); }
  bool HasCooldown(const std::string& adsName) { return adsDataCollection.HasCooldown(adsName); }
  int GetAdsCooldownSecond(const std::string& adsName) { return adsDataCollection.GetAdsCooldownSecond(adsName); }
  // These two save; the two resets do not.
  void OnWatchAdsCompleted(const std::string& adsName);
  void SetAdsCount(const std::string& adsName, int adsCount);
  void ResetAdsCount(const std::string& adsName) { adsDataCollection.ResetAdsCount(adsName); }
  void ResetAdsCoolDown(const std::string& adsName) { adsDataCollection.ResetAdsCoolDown(adsName); }

  // Rewarded videos. Neither show tests the quota or the cooldown.
  bool IsRewardVideoAdsReady() const { return FirstThat(&IAdsInterface::IsVideoRewardAdsReady); }
  /// Shows a video; if it is watched to its end, grants, counts the view and saves, all in one commit.
  /// False, and nothing happens, when no video is ready.
  bool WatchVideo(VideoOffer offer);
  void ShowVideoReward(Action onUserEarnedReward, Action onAdClosed, const std::string& adName);

  // Interstitials.
  bool IsInterstitialReady();
  void ShowInterstitial(Action onInterstitialClose, const std::string& adName);
  /// Adds one to a pacing counter, then runs `followUp`: after an interstitial if one is due, else at once.
  /// Answers whether one was shown. `followUp` may outlive its caller, so it captures `Ref`s.
  bool AfterInterstitial(int AdsController::*counter, const std::string& adName, Action followUp);

  // The banner.
  void ShowBannerAds();
  void HideBannerAds();
  bool IsBannerShowwed() const { return FirstThat(&IAdsInterface::IsBannerShowwed); }

  /// Whether a video or an interstitial covers the game, which then waits to show anything of its own.
  bool IsShowingFullScreen() const { return FirstThat(&IAdsInterface::IsShowingFullScreen); }

  /// Whether the spell earned from the remove-ads video still runs.
  static bool IsInAdFreeSpell();

  AdsDataCollection adsDataCollection;
  /// Asks the main menu to offer the starter pack on the player's return from the board.
  bool ShowStarter = false;
  bool activeBanner = true;
  // The pacing of interstitials, which begins anew with every launch.
  int currentToMapCount = 0;
  int currentDoneTaskCount = 0;
  int currentDoneLevelCount = 0;
  int currentDecorCount = 0;
  int interstitialCount = 0;
  Moment interstitialTimeStamp;

 private:
  void OnRegistration() override;
  IAdsInterface* FirstThat(bool (IAdsInterface::*test)() const) const;

  std::vector<Ref<IAdsInterface>> adsController;
};

/// Short for the controller's instance.
inline AdsController& Ads() { return AdsController::Instance(); }

}  // namespace tavora
