// The in-house creatives that have been downloaded: at most one of each kind.
#pragma once

#include "sdk/wire/ads_models.h"

namespace tavora::vek {

enum class VekAdsType { Icon = 1, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape };

std::string NameOf(VekAdsType type);

struct VekAdsData {
  /// Whether its file is there, in the creative folder.
  bool IsAdsAvaiable() const;
  const std::string& GetAdsPath() const { return filePath; }

  /// The campaign's.
  std::string id;
  VekAdsType type{};
  std::string fileName, urlRedirect, filePath;
  JSON_FIELDS(id, type, fileName, urlRedirect, filePath)
};

class VekAdsStore {
 public:
  using Slot = std::optional<VekAdsData>;

  /// A square screen counts as landscape.
  static bool IsLandScape();
  /// The kinds that suit the screen as it is now.
  static VekAdsType InterstitialType();
  static VekAdsType VideoType();

  /// None unless it is available. Either full-screen kind stands for the one that suits the screen.
  Slot GetAdsData(VekAdsType type) const;
  Slot GetIconAd() const { return Available(icon); }
  Slot GetBannerAd() const { return Available(banner); }
  Slot GetSquareAd() const { return Available(square); }
  Slot GetInterstitialAd() const { return Available(IsLandScape() ? adFullLandscape : adFullPortrait); }
  Slot GetVideoAd() const { return Available(IsLandScape() ? videoLandscape : videoPortrait); }

  void ResetAds(VekAdsType type);
  void UpdateAdsData(const Campaign& campaign, const AdsItem& item, const Path& adsFolder);

  Slot icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape;
  JSON_FIELDS(icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape)

 private:
  static Slot Available(const Slot& slot) { return slot && slot->IsAdsAvaiable() ? slot : std::nullopt; }
  /// Null for a number that is no kind.
  Slot* SlotOf(VekAdsType type);
};

}  // namespace tavora::vek
