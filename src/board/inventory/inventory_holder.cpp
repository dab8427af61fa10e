/*
 * Takes items dropped on the inventory button and opens the panel on a tap. OnDrop sorts out what
 * cannot be stored and hands the rest to Accept, which flags the item, plays the effect and then
 * refreshes the count.
 */
#include "board/inventory/inventory_holder.h"

#include "board/inventory/inventory_panel_controller.h"
#include "board/items/item_controller.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr float kEffectSeconds = 0.5f;

bool IsOpeningChest(const IItem& item) {
  return item.GetItemDataBase()->ItemType == item_kind::kChest &&
         item.GetIngameItemData()->UnlockStart == IngameItemData::kOpening;
}

}  // namespace

void InventoryHolder::UpdateText() { text->SetText(Store().GetAmountItemInventory()); }

void InventoryHolder::OnPointerClick(const PointerEvent&) {
  if (CanClick) ipc->OnShow();
}

void InventoryHolder::OnDrop(const PointerEvent& event) {
  if (!GamePlayController::Instance().CurrentMoveItem) return;
  // Something other than an item may have been dropped; it then falls through to the tutorial
  // message.
  ItemController* item = event.dragged ? event.dragged->Get<ItemController>() : nullptr;
  // A refused item goes home, not to the last cell that the drag crossed on its way here.
  if (item) item->SetPlaceHolderParent(nullptr);
  if (item && !Store().CanPutItemInInventory()) {
    GamePlayState::Instance().ShowNotification(Tr("txt_inventory_full"));
  } else if (item && item->GetIngameItemData()->IsFree()) {
    if (IsOpeningChest(*item))
      GamePlayState::Instance().ShowNotification(Tr("txt_inventory_refused"));
    else
      StartAsync(Accept(item));
    // Accept sends the tutorial message itself when its effect is over, so this branch must not
    // reach the one below. A full inventory or an item that is not free does reach it.
    return;
  }
  Send(RuxMessageType::OnTutorial20000000);
}

// The item stores itself when its drag ends, just after the drop.
Routine InventoryHolder::Accept(Ref<ItemController> item) {
  // Must come before the first wait, so that the item finds the flag when its drag ends.
  item->SetIsDropInventory(true);
  effect->SetActive(true);
  PlaySound("sfx_spawn_manual");
  co_await RealSeconds(kEffectSeconds);
  effect->SetActive(false);
  // Counted after the wait, when the item has had time to store itself.
  UpdateText();
  Send(RuxMessageType::OnTutorial20000000);
}

}  // namespace tavora
