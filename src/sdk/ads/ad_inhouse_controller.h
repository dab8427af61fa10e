// Keeps one downloaded creative of each kind, shows it, and asks for the next.
#pragma once

#include "engine/core/template.h"
#include "sdk/ads/ads_interface.h"
#include "sdk/ads/vek_ads.h"

namespace tavora::vek {

struct InhouseAdEvents {
  SharedEvent<const VekAdsData&> OnAdClickEvent, OnAdOpenedEvent, OnAdCloseEvent;
  SharedEvent<const VekAdsData&, const std::exception&> OnAdOpenFailEvent;
  /// There was no creative of the kind that was to be shown.
  SharedEvent<const std::exception&> OnAdLoadFailEvent;
};

class AdInhouseController : public Component, public IAdsInterface, public HasInstance<AdInhouseController> {
 public:
  using OpenAction = Callback<VekAdsData>;

  static constexpr const char* keyData = "vek_ads_inhouse";
  static constexpr size_t kLargestCreative = 32 << 20;

  static InhouseAdEvents& Events() { return WorldState<InhouseAdEvents>(); }
  static bool IsLandScape() { return VekAdsStore::IsLandScape(); }
  static bool IsNetworkEnabled();

  /// Of a `VekVideoAds`, and of a `VekInterstitialAds`.
  Template landscapeVideoAdsTemplate, verticalVideoAdsTemplate;
  Template landscapeInterstitialAdsTemplate, verticalInterstitialAdsTemplate;

  // The store.
  /// Runs at every login.
  void GetConfig();
  void LoadVekAdsData();
  void SaveVekAdsData() const;
  std::optional<VekAdsData> GetAdsData(VekAdsType type) const { return adsStore.GetAdsData(type); }
  /// Empties the folder when it holds `limit` files or more. It follows no link.
  static void RemoveFile(const Path& folder, int limit);

  // Loading.
  /// Empties the slot, and asks for a new campaign.
  void LoadAds(VekAdsType type);
  void LoadIconAd() { LoadAds(VekAdsType::Icon); }
  void LoadBannerAd() { LoadAds(VekAdsType::Banner); }
  virtual void LoadInterstitial() { LoadAds(VekAdsStore::InterstitialType()); }
  virtual void LoadRewardedVideo() { LoadAds(VekAdsStore::VideoType()); }
  /// The file takes its name only when it is whole; `onComplete` is called only then.
  static Routine DownloadFile(AdsItem ads, Path folderPath, Callback<AdsItem> onComplete);

  // Showing.
  bool IsBannerAdsReady() const { return IsNetworkEnabled() && adsStore.GetBannerAd(); }
  bool IsInterstitialAdsReady() const override { return IsNetworkEnabled() && adsStore.GetInterstitialAd(); }
  bool IsVideoRewardAdsReady() const override { return IsNetworkEnabled() && adsStore.GetVideoAd(); }
  void ShowInterstitial(Action onAdClosed) override;
  void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
  /// Hands the creative to `onOpenAd` and reports the show.
  static void ShowAd(const std::optional<VekAdsData>& adsData, const OpenAction& onOpenAd);
  /// The same for the stored one, which is then replaced.
  void ShowAd(VekAdsType type, const OpenAction& onOpenAd);
  void OnShowIconAd(const OpenAction& onOpenAd) { ShowAd(VekAdsType::Icon, onOpenAd); }
  void OnShowBannderAd(const OpenAction& onOpenAd) { ShowAd(VekAdsType::Banner, onOpenAd); }
  void OnShowSquareAd(const OpenAction& onOpenAd) { ShowAd(VekAdsType::Square, onOpenAd); }
  void OnShowInterstitialAd(const OpenAction& onOpenAd) { ShowAd(VekAdsStore::InterstitialType(), onOpenAd); }
  void OnShowVideoAd(const OpenAction& onOpenAd) { ShowAd(VekAdsStore::VideoType(), onOpenAd); }

  // From the views.
  static void OnClickAd(const VekAdsData& adsData);
  static void OnCLoseAd(const VekAdsData& adsData) { Events().OnAdCloseEvent(adsData); }

 private:
  void Start() override;
  void ApplyConfig(const VekAds::AdsConfig& config);
  void Fetch(const Campaign& campaign, const AdsItem& item);

  Path adsFolder;
  VekAdsStore adsStore;
};

/// Writes the in-house events to the log.
class VekAdsEventController : public Component {
  void Start() override;
};

}  // namespace tavora::vek
