// The cells of the inventory panel. The chain list shows a source's drops in the plain one too.
#pragma once

#include "engine/core/component.h"
#include "foundation/data/game_data.h"

namespace tavora {

class Text;

/// A cell that shows an item has a `DisplayItem` on its node.
class InventoryItemController : public Component {
 public:
  /// Null in an empty cell.
  ItemRecord iid;
  /// May be absent.
  Ref<Node> Cobweeb;

  virtual void SetUpData(const std::string& IDItem);
  void SetUpData(const std::string& IDItem, bool showCobweeb);
  void SetUpData(ItemRecord record);
  /// Puts the item back on the board.
  virtual void OnItemClick();
  void OnBtnInfoClick();
};

class InventoryItemBuySlotController : public InventoryItemController {
 public:
  Ref<Text> txtCost;

  void SetUpData(const std::string& Cost) override;
  void OnItemClick() override;
};

}  // namespace tavora
