/*
 * Moves its node between two heights as banner messages arrive, listening only while enabled.
 */
#include "economy/ads/banner_clearance.h"

#include "economy/ads/ads_controller.h"
#include "foundation/core/message_manager.h"

namespace tavora {

void BannerClearance::OnBannerAdsStateChange(bool bannerState) {
  GetNode().anchoredPosition.y = bannerState ? yWithBanner : yWithoutBanner;
}

void BannerClearance::OnEnable() {
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnBannerStateChange, *this);
  // Messages tell only of later changes, so a banner that is already up has to be asked about
  // here.
  OnBannerAdsStateChange(Ads().IsBannerShowwed());
}

void BannerClearance::OnDisable() {
  MessageManager::Instance().RemoveSubcriber(RuxMessageType::OnBannerStateChange, *this);
}

}  // namespace tavora
