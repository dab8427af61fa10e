// The inventory panel: the stored items, the free slots, and a cell that sells one more. It stays in the scene, hidden.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "foundation/data/game_data.h"

namespace tavora {

class InventoryHolder;
class InventoryItemController;
class Text;

class InventoryPanelController : public Component {
 public:
  Ref<InventoryHolder> BtnInventory;
  Template pfItemInventory, pfItemInventoryEmpty, pfItemInventoryBuySlot;
  /// The parent of the cells.
  Ref<Node> TaskContent;
  /// Tells a player who has no shop yet that gems are lacking.
  Ref<Text> textNoti;
  /// The panel's body, which makes way for a starter banner.
  Ref<Node> inventoryPopup;
  /// By starter pack; each has "Appear" and "Disappear".
  std::array<Ref<Node>, 2> starterBanners;

  void OnShow();
  void OnHide();
  /// Rebuilds every cell.
  void SetUpData();
  /// Puts a stored item on a free cell of the board; false when there is none.
  bool OnItemClick(ItemRecord iid);
  void OnBuySlot();
  static bool IsStarterPackActive();
  static int GetActivePack();

 private:
  InventoryItemController& AddCell(const Template& recipe);
  void AddBuyCell();
  void ShowStarterBanner();
  void OfferGems();
  Routine DelayClose();

  std::vector<Ref<InventoryItemController>> inventoryItemControllers;
  /// Absent once every slot is bought.
  Ref<InventoryItemController> buyCell;
  int BuySlotCost = 0;
  Ref<Node> starterPack;
};

}  // namespace tavora
