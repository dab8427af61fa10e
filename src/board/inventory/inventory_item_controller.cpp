/*
 * Fills the cells of the inventory panel and passes their taps on to the panel, which decides what
 * happens to the item.
 */
#include "board/inventory/inventory_item_controller.h"

#include "board/inventory/inventory_panel_controller.h"
#include "board/items/ingame_item_data.h"
#include "engine/engine.h"
#include "foundation/core/resource_helper.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {

void InventoryItemController::SetUpData(const std::string& IDItem) {
  GetNode().Get<DisplayItem>()->SetUpData("icon_" + IDItem, IDItem, "", true);
}

void InventoryItemController::SetUpData(const std::string& IDItem, bool showCobweeb) {
  SetUpData(IDItem);
  // Without a cobweb node the icon keeps its material too, whatever was asked for.
  if (!Cobweeb) return;
  Cobweeb->SetActive(showCobweeb);
  GetNode().Get<DisplayItem>()->image->grey =
      showCobweeb ? ResourceHelper::GrayMaterial : ResourceHelper::DefaultMaterial;
}

void InventoryItemController::SetUpData(ItemRecord record) {
  // From here on the record is read through iid, since the parameter has been moved from.
  iid = std::move(record);
  SetUpData(iid->ID);
}

void InventoryItemController::OnItemClick() {
  // The cell goes only when the panel has really moved the item. On a full board the answer is
  // false, and the cell stays for another try.
  if (UIController::Instance().InventoryPanelController->OnItemClick(iid)) GetNode().Destroy();
}

void InventoryItemController::OnBtnInfoClick() { UIController::Instance().ShowLisItemByItemTypeID(iid->ID); }

void InventoryItemBuySlotController::SetUpData(const std::string& Cost) { txtCost->SetText(Cost); }

void InventoryItemBuySlotController::OnItemClick() { UIController::Instance().InventoryPanelController->OnBuySlot(); }

}  // namespace tavora
