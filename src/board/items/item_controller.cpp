/*
 * Connects a draggable board item with its definition, the board's list of records and the node
 * pool. A lookup of an id may replace the item's record, removal gives the node back to the pool,
 * and the tick watches a chest that is opening.
 */
#include "board/items/item_controller.h"

#include "board/items/item_clocks.h"
#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "foundation/core/smart_pool.h"
#include "foundation/data/data_controller.h"

namespace tavora {

const ItemDataBase* ItemController::GetItemDataBase(const std::string& id) {
  if (const ItemDataBase* definition = Store().GetItemDataBase(id)) return definition;
  const ItemDataBase* fallback = Store().GetItemDataBase(item_id::kFallback);
  if (!fallback) throw std::runtime_error("the item table defines neither " + id + " nor the fallback item");
  LogWarning("The item {} has no definition and becomes {}", id, fallback->ID);
  // The old record leaves the board and the chest check before itemData is replaced, since both
  // calls need the old one. The new record keeps the cell.
  BoardController->RemoveIngameItemData(itemData);
  Store().CheckCurrentUnlockChest(itemData->InstanceID);
  itemData = std::make_shared<IngameItemData>(fallback->ID, Point());
  BoardController->AddIngameItemData(itemData);
  return fallback;
}

std::string ItemController::GetInitItemID(const std::string& root) {
  return GamePlayController::Instance().GetInitItemID(root);
}

// Judges the moving side only; a cobwebbed item passes here, and Land also asks the occupant's
// record.
bool ItemController::CanMerge(const std::string& id) const {
  return !itemData->IsBubble() && itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON && !IsMaxLevel() &&
         id == itemData->ID;
}

void ItemController::OnRemove() {
  BaseItemController::OnRemove();
  SmartPool::Instance().Despawn(GetNode());
  RemovePlaceHolder();
  // A pooled node must not keep hold of a record from its last use.
  grabbed = nullptr;
}

void ItemController::OnTick() {
  BaseItemController::OnTick();
  const bool opening = itemDataBase->ItemType == item_kind::kChest && itemData->UnlockStart == IngameItemData::kOpening;
  if (opening && ItemSourceController && ItemSourceController->OnOpeningTick()) CheckCanDropItem();
}

void ItemController::CheckChangeInfoDetail() { BoardController->OnReShowInfo(itemData); }

}  // namespace tavora
