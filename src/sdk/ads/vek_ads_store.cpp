/*
 * Maps each kind of creative to its slot, and the screen's shape to the kind to use. Names and
 * slots are both found by the enum's number, so their order must follow the enum. Numbers from
 * outside are cast to the enum unchecked, and the lookups here tolerate those that match nothing.
 */
#include "sdk/ads/vek_ads_store.h"

#include "engine/core/view.h"
#include "sdk/wire/json_helper.h"

namespace tavora::vek {

std::string NameOf(VekAdsType type) {
  constexpr std::array kNames{
      "Icon", "Banner", "Square", "AdFullPortrait", "AdFullLandscape", "VideoAdPortrait", "VideoAdLandscape"};
  return EnumName(type, kNames, static_cast<int>(VekAdsType::Icon));
}

// The path is built anew from the file name alone and must equal the saved one. A path saved under
// a different folder therefore counts as not available.
bool VekAdsData::IsAdsAvaiable() const {
  const AdsItem item{.name = Path(filePath).filename()};
  return item.CreativeFile() == Path(filePath) && item.IsAdsAvaiable();
}

// A square screen counts as landscape.
bool VekAdsStore::IsLandScape() { return Screen().size.x >= Screen().size.y; }

VekAdsType VekAdsStore::InterstitialType() {
  return IsLandScape() ? VekAdsType::AdFullLandscape : VekAdsType::AdFullPortrait;
}

VekAdsType VekAdsStore::VideoType() {
  return IsLandScape() ? VekAdsType::VideoAdLandscape : VekAdsType::VideoAdPortrait;
}

VekAdsStore::Slot VekAdsStore::GetAdsData(VekAdsType type) const {
  switch (type) {
    case VekAdsType::Icon:
      return GetIconAd();
    case VekAdsType::Banner:
      return GetBannerAd();
    case VekAdsType::Square:
      return GetSquareAd();
    case VekAdsType::AdFullPortrait:
    // Both orientations lead to the same getter, so the answer's own type may differ from the
    // requested one.
    case VekAdsType::AdFullLandscape:
      return GetInterstitialAd();
    case VekAdsType::VideoAdPortrait:
    case VekAdsType::VideoAdLandscape:
      return GetVideoAd();
  }
  return std::nullopt;
}

void VekAdsStore::ResetAds(VekAdsType type) {
  if (Slot* slot = SlotOf(type)) slot->reset();
}

void VekAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item, const Path& adsFolder) {
  const auto type = static_cast<VekAdsType>(item.type);
  // An item whose type has no slot is dropped silently.
  if (Slot* slot = SlotOf(type))
    *slot = VekAdsData{campaign.id, type, item.name, item.installLink, adsFolder / item.name};
}

VekAdsStore::Slot* VekAdsStore::SlotOf(VekAdsType type) {
  const std::array slots{&icon, &banner, &square, &adFullPortrait, &adFullLandscape, &videoPortrait, &videoLandscape};
  const int number = static_cast<int>(type);
  // Type 1 gives slots[0], the icon, and type 7 gives slots[6], the landscape video; 0 and 8 give
  // null.
  return number >= 1 && number <= std::ssize(slots) ? slots[number - 1] : nullptr;
}

}  // namespace tavora::vek
