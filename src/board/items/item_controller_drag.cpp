/*
 * Carries a board item from the first touch to its landing, where it moves, merges, swaps or
 * returns home. Beginning a drag only remembers the record; the drag events lift the view once it
 * can move, and the end of the drag picks the outcome. A merge builds a new record from the two
 * old ones, and this view takes it over while the partner's is removed.
 */
#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

// Larger than in its cell, to show around the finger.
constexpr float kLiftedScale = 1.2f;
constexpr int kHighestMergeSound = 8;

// Counts come from the save and the remote table, so the sums and products are held within an int.
int WholeStacks(double count, int perStack) {
  // Part stacks are dropped: 7 charges at 3 per stack make 2. A stack size of 0 gives none instead
  // of dividing by it.
  return perStack == 0 ? 0 : Utils::Saturated(std::trunc(count / perStack));
}

int Times(int stacks, int perStack) { return Utils::Saturated(static_cast<double>(stacks) * perStack); }

// Parts that are not plain pool their charges, counted in the parts' stack size and paid out in
// the result's, with at least one stack. So 3 + 4 charges at 5 per stack make 1 stack, worth 6
// charges if the result has 6 per stack. Plain parts start a generator with one stack and any
// other source with all of them.
void InheritCharges(IngameItemData& result, const ItemDataBase& made, const ItemDataBase& parts, double charges) {
  if (parts.ItemType != item_kind::kPlain)
    result.Stack = std::max(1, WholeStacks(charges, parts.NumberDropPerStack));
  else
    result.Stack = made.ItemType == item_kind::kGenerator ? 1 : made.MaxStack;
  result.CurrentItemCandrop = Times(result.Stack, made.NumberDropPerStack);
  result.DropItemTimeStamp = Clock::Now();
  result.DropItemPoint = made.DropItemPoint;
}

// Unlike the charges, there is no minimum here: 2 + 1 waiting at 4 per stack leave nothing, and
// the new period starts now.
void InheritSubDrops(IngameItemData& result, const ItemDataBase& made, const ItemDataBase& parts, double waiting) {
  result.StackSubType = parts.ItemType == item_kind::kPlain ? 1 : WholeStacks(waiting, parts.DropPerStackSubType);
  result.CurrentSubTypeItemCandrop = Times(result.StackSubType, made.DropPerStackSubType);
  result.SubTypeDropTimeStamp = Clock::Now();
  result.SubTypeDropPoint = made.SubTypeDropPoint;
}

// The result lies in the cell of `b`, the item dropped on. A MergeID without a definition still
// yields a record, only without charges.
ItemRecord MergeRecords(const IngameItemData& a, const IngameItemData& b, const ItemDataBase& parts) {
  const auto result = std::make_shared<IngameItemData>(parts.MergeID, b.Point);
  const ItemDataBase* made = Store().GetItemDataBase(result->ID);
  if (made && made->CanDropItem())
    InheritCharges(*result, *made, parts, static_cast<double>(a.CurrentItemCandrop) + b.CurrentItemCandrop);
  if (made && made->HasSubDrops())
    InheritSubDrops(*result, *made, parts,
                    static_cast<double>(a.CurrentSubTypeItemCandrop) + b.CurrentSubTypeItemCandrop);
  return result;
}

}  // namespace

void ItemController::OnBeginDrag(const PointerEvent& event) {
  grabbed = itemData;
  OnDrag(event);
}

void ItemController::OnDrag(const PointerEvent& event) {
  // Tried on each drag event, as the item may not be movable at the start. Lift clears `grabbed`,
  // so it happens once, and a view that has meanwhile taken another record is not lifted.
  if (grabbed == itemData && CanMove()) Lift();
  if (IsDragged() && BoardController->GlobalMove()) GetNode().SetPosition(event.WorldPosition());
}

void ItemController::Lift() {
  grabbed = nullptr;
  parentToReturnTo = BoardController->GetItemHolder(Point());
  placeHolderParent = nullptr;
  BoardController->OnDeselectCurrentItem();
  BoardController->CurrentMoveItem = this;
  SetTranformParent(*parentToReturnTo->GetTransform().Parent());
  // Lets the pointer reach the cells beneath the dragged item.
  GetNode().blocksRaycasts = false;
  GetNode().scale = Vec2{kLiftedScale};
  OnDeselectItem();
}

void ItemController::OnEndDrag(const PointerEvent&) {
  grabbed = nullptr;
  // The item was never lifted, so there is nothing to put down.
  if (!IsDragged()) return;
  if (!BoardController->GlobalMove()) return DoResetLocalPosition();
  // Reading the flag also clears it, so the next drag does not end in the inventory too.
  if (std::exchange(IsDropInventory, false)) {
    const ItemRecord stored = itemData;
    DropIntoInventory();
    Send(RuxMessageType::OnItemSpawned, stored->ID, stored->ITEM_STATUS);
    return Send(RuxMessageType::OnItemOnBoardChange);
  }
  Land();
  BoardController->CheckKillCanMergeAnimation(*this);
  BoardController->CheckSubTypeDrop();
}

// Tries an empty cell first, then a merge, then a swap; whatever is left goes back home. Both
// sides must agree to a merge: this item by id, level and state, the occupant by its state.
void ItemController::Land() {
  IHolder* target = GetPlaceHolderParent();
  if (target && target->IsEmptyHolder()) {
    OnMoveToPlaceHolderParent();
    return OnReSelectItem();
  }
  const ItemRecord occupant = target ? target->GetChildIngameItemData() : nullptr;
  if (occupant && CanMerge(occupant->ID) && occupant->CanMerge()) {
    OnMerge();
    // By now itemData is the merged record, so the message carries the new id.
    return Send(RuxMessageType::OnItemMerged, itemData->ID);
  }
  if (occupant && target->GetIItem()->CanSwap()) return OnSwap();
  DoResetLocalPosition();
  OnReSelectItem();
}

void ItemController::OnMerge() {
  // Taken before the placeholder is removed below, as is the result, which needs both old records
  // and the old definition.
  IItem& partner = *placeHolderParent->GetIItem();
  const ItemRecord result = MergeRecords(*itemData, *partner.GetIngameItemData(), *itemDataBase);
  // Levels beyond 8 share the last sound: level 11 plays "sfx_merge_08".
  PlaySound(fmt::format("sfx_merge_0{}", std::clamp(itemDataBase->ItemLevel, 1, kHighestMergeSound)));
  ChangePointAfterDrag();
  ClearHomeCell();
  RemovePlaceHolder();
  // Must precede SetUpData, which replaces the record whose instance id is checked.
  Store().CheckCurrentUnlockChest(itemData->InstanceID);
  BoardController->RemoveIngameItemData(itemData);
  BoardController->AddIngameItemData(result);
  BoardController->ReSetCanMerge(*this);
  partner.OnRemove();
  SetUpData(result);

  // Bound after SetUpData, so this is the definition of the result and no longer that of the
  // parts.
  const ItemDataBase& made = *itemDataBase;
  CheckSealCarton();
  DOSpawnAnimation();
  EffectItemController->Flash(ITEM_EFFECT::effSpawn, EffectItemController::kBurstSeconds);
  OnReSelectItem();
  CheckDropItemAfterMerge(made);
  OnTick();
  Send(RuxMessageType::OnItemOnBoardChange);
  if (made.ID == item_id::kEnergyJar && !Store().IsDoneTutorial(made.ID)) GamePlayController::Instance().Spawn202_4_5();
  Store().CheckGetReward(made.ID, made.ItemLevel);
  CountMission(Mission::Merge);
}

void ItemController::CheckSealCarton() {
  for (IHolder* cell : BoardController->GetNeighbor10Point(Point()))
    if (IItem* neighbour = cell->GetIItem()) neighbour->UnLockSealCarton();
}

}  // namespace tavora
