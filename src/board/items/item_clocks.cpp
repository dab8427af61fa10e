/*
 * Runs the refill, opening and sub-drop timers of a board item by comparing the seconds since a
 * stamp in its shared record with a period from its definition. A tick that finds the period over
 * changes the charges in the record, and one that finds it still running may draw the clock with
 * the elapsed share. SetUpData must come first, because the other methods use the record, the
 * definition and the effects without a null check.
 */
#include "board/items/item_clocks.h"

#include "board/grid/board_controller.h"
#include "board/items/effect_item_controller.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/data/data_controller.h"
#include "foundation/notify/push_notification_controller.h"

namespace tavora {

void ReplanRechargeReminder() { PushNotificationController::Instance().ReSetNoti_ItemRecharged(); }

void ItemSourceController::SetUpData(ItemRecord record, const ItemDataBase& definition,
                                     tavora::EffectItemController& effects) {
  itemData = std::move(record);
  itemDataBase = &definition;
  EffectItemController = effects;
}

float ItemSourceController::SecondsSinceStamp() {
  return static_cast<float>(Clock::Since(itemData->DropItemTimeStamp, "DropItemTimeStamp"));
}

// Refilled and cobweb sources ignore the time and get a full load, but only at 0 charges: 5 per
// stack and 2 stacks give 10. Chests and timed boxes go by their opening state, and the remaining
// kinds earn charges from the periods that have passed.
bool ItemSourceController::SetCurrentItemCandrop() {
  const bool wasEmpty = itemData->CurrentItemCandrop == 0;
  switch (itemDataBase->ItemType) {
    case item_kind::kRefilledSource:
    case item_kind::kCobwebSource:
      if (wasEmpty) itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
      return false;
    case item_kind::kChest:
    case item_kind::kTimedBox:
      return OpenWhenDue();
    case item_kind::kFreeSource:
      if (wasEmpty && itemData->Stack == 0) itemData->SetCurrentItemCandrop(*itemDataBase);
      return true;
    default:
      itemData->SetCurrentItemCandrop(*itemDataBase);
      // Only the step from no charges to some replans the reminder; going from 3 to 5 does not.
      if (wasEmpty && itemData->CurrentItemCandrop > 0) ReplanRechargeReminder();
      return true;
  }
}

bool ItemSourceController::OpenWhenDue() {
  // A box that is already open returns here, so repeated calls cannot hand out its load again.
  if (itemData->UnlockStart != IngameItemData::kOpening) return itemData->UnlockStart == IngameItemData::kOpened;
  if (SecondsSinceStamp() < static_cast<float>(itemDataBase->StackRecharge)) return false;
  itemData->CurrentItemCandrop = itemDataBase->MaxItemCanDrop();
  itemData->UnlockStart = IngameItemData::kOpened;
  if (itemDataBase->ItemType == item_kind::kChest) Store().SetCurrentUnlockChest("");
  EffectItemController->HideClock();
  return true;
}

bool ItemSourceController::OnTick() {
  const auto period = static_cast<float>(itemDataBase->StackRecharge);
  // Without a period there is no timed refill, and the division below would be by zero.
  if (period == 0) return false;
  // A clock set back restarts the period from now.
  if (Clock::Believe(itemData->DropItemTimeStamp, "DropItemTimeStamp")) itemData->Stack = 0;
  // Read after the check above, which may have restarted the stamp.
  const float elapsed = SecondsSinceStamp();
  if (elapsed >= period) return SetCurrentItemCandrop();
  if (itemData->Stack <= 0) EffectItemController->ShowClock(elapsed / period, false);
  return false;
}

bool ItemSourceController::OnOpeningTick() {
  if (OpenWhenDue()) return true;
  EffectItemController->ShowClock(SecondsSinceStamp() / static_cast<float>(itemDataBase->StackRecharge), false);
  return false;
}

void SubTypeController::SetUpData(ItemRecord record, const ItemDataBase& definition,
                                  tavora::EffectItemController& effects, tavora::BoardController& board) {
  itemData = std::move(record);
  itemDataBase = &definition;
  EffectItemController = effects;
  BoardController = board;
}

// A period of 0 is due at once here, so the refill runs on each tick and the clock's division is
// never reached.
bool SubTypeController::OnTick() {
  const auto period = static_cast<float>(itemDataBase->SubTypeRecharge);
  if (Clock::Believe(itemData->SubTypeDropTimeStamp, "SubTypeDropTimeStamp")) itemData->StackSubType = 0;
  const auto elapsed = static_cast<float>(Clock::Since(itemData->SubTypeDropTimeStamp, "SubTypeDropTimeStamp"));
  if (elapsed >= period) {
    itemData->SetCurrentSubTypeItemCandrop(*itemDataBase);
    return true;
  }
  if (period > 0 && itemData->StackSubType <= 0 && itemData->CurrentSubTypeItemCandrop <= 0)
    EffectItemController->ShowClock(elapsed / period, false);
  return false;
}

bool SubTypeController::DropItem() {
  // A reference into the record, so each drop is counted there at once.
  int& waiting = itemData->CurrentSubTypeItemCandrop;
  const bool hadAny = waiting != 0;
  for (IHolder* cell : BoardController->GetNeighborsPoint(itemData->Point)) {
    if (waiting <= 0) break;
    if (!BoardController->IsFreePoint(cell->GetPoint())) continue;
    // The stack mark stays 1 while sub-drops wait and falls to 0 with the last: from 2 waiting,
    // the first drop leaves 1 and 1, the second 0 and 0.
    itemData->StackSubType = --waiting != 0;
    BoardController->SpawnItemController(itemData->GetItemSubTypeCanDropID(*itemDataBase), *cell, GetNode().Position(),
                                         ITEM_STATUS::NONE);
    PlaySound("sfx_spawn_auto");
  }
  if (waiting > 0) return false;
  waiting = 0;
  EffectItemController->SetActiveItemEff(ITEM_EFFECT::effCanDropSub, false);
  // Skipped when nothing was waiting on entry, so an idle call does not redraw the info.
  if (hadAny) BoardController->OnReShowInfo(itemData);
  return true;
}

}  // namespace tavora
