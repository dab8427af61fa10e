// The item card in the game's look.
#pragma once

#include "foundation/ui/display_item.h"
#include "scenes/kit/basics.h"

namespace tavora::kit {

struct ItemCardLook {
  float side = 140;
  /// The recessed square behind the picture.
  bool slot = true;
  /// `txtText`, on the bottom right corner.
  bool amount = true;
  /// `SubObject`, hidden at first.
  bool tick = false;
  /// `BtnInfo`, on the top left corner.
  bool info = false;
  /// `SaleTag`: a button on the lower edge that buys the item for gems.
  bool saleTag = false;
  /// `iconNameText`, hanging under the card: leave it room.
  bool name = false;
};

/// "Native size" suits the card, so a set-up may ask for it or not.
Part<DisplayItem> ItemCard(Node& parent, std::string name, ItemCardLook look = {});

}  // namespace tavora::kit
