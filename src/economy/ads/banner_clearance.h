// Makes a bar at the bottom of the screen give way to the advertising banner.
#pragma once

#include "engine/core/component.h"
#include "foundation/core/message.h"

namespace tavora {

/// Sets the y of its own node, which must be pinned to the bottom of the screen, and keeps the x.
///
///   kit::Row(screen, "BottomBar").Pin(kit::kBottom).With<BannerClearance>(165, 265);
class BannerClearance : public Component, public IMessageHandle {
 public:
  /// In canvas units.
  static constexpr float kBannerHeight = 100;

  BannerClearance(float yWithoutBanner, float yWithBanner) : yWithoutBanner(yWithoutBanner), yWithBanner(yWithBanner) {}
  explicit BannerClearance(float yWithoutBanner) : BannerClearance(yWithoutBanner, yWithoutBanner + kBannerHeight) {}

  void OnBannerAdsStateChange(bool bannerState);
  void Handle(const Message& message) override { OnBannerAdsStateChange(message.Get<bool>()); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  float yWithoutBanner;
  float yWithBanner;
};

}  // namespace tavora
