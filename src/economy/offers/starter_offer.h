// The one rule for a starter offer: two timed packs, one after the other, until either is bought.
#pragma once

#include <array>

#include "economy/store/iap_pack_helper.h"
#include "engine/core/ref.h"

namespace tavora {

class Node;

struct StarterOffer {
  std::array<const char*, 2> packIds;

  bool IsActive() const;
  /// 0 until the first pack's life is over, then 1 for good.
  int ActivePack() const;
  /// Starts both packs' lives, unless they have begun.
  void Begin() const;
  /// Of the active pack's life; a life that is over starts again.
  Moment End() const;
  /// While the offer is active: begins it, lets the active pack's banner appear, and answers that banner.
  Ref<Node> ShowBanner(const std::array<Ref<Node>, 2>& banners) const;
  /// Lets a banner that `ShowBanner` answered, if any, disappear with the popup under it.
  static void HideBanner(const Ref<Node>& banner);
};

/// Sold by the starter icon's popup.
inline constexpr StarterOffer kStarterOffer{{product_id::kStarter1, product_id::kStarter2}};
/// Sold by the banners under the inventory, the missions and the relax corner.
inline constexpr StarterOffer kNewStarterOffer{{product_id::kNewStarter1, product_id::kNewStarter2}};

}  // namespace tavora
