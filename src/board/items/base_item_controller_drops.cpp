/*
 * Turns elapsed time and taps into drops for one board item. Ticks and time skips lead to
 * CheckCanDropItem, which redraws the markers from the charge counts in itemData and, once nothing
 * is left, hands over to ApplyExhaustion. A tap goes through DropItemWhenClick, which finds a
 * cell, checks the energy, chooses an id, spends and spawns, in that order. It then runs the same
 * check, last, because that check can replace or remove the item.
 */
#include "board/grid/board_controller.h"
#include "board/items/base_item_controller.h"
#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_ids.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {
namespace {

constexpr int kLastLevelWithTapHint = 5;

bool CostsEnergy(const ItemDataBase& source) {
  return source.ItemType != item_kind::kChest && source.ItemType != item_kind::kFreeSource;
}

bool IsOpenable(const ItemDataBase& item) {
  return item.ItemType == item_kind::kChest || item.ItemType == item_kind::kTimedBox;
}

}  // namespace

// A bubble does nothing else on a tick: it waits until it is due, and a watched ad or a change
// already under way holds the burst back.
void BaseItemController::OnTick() {
  if (itemData->IsBubble()) {
    if (!IsBubbleDue() || WatchingAdsBubble || isChange2OtherItem) return;
    BurstBubble();
    if (BoardController->IsInGamePlay()) PlaySound("sfx_bubble_break");
    return;
  }
  if (isSource && ItemSourceController && ItemSourceController->OnTick()) CheckCanDropItem();
  if (SubTypeController && SubTypeController->OnTick()) CheckCanDropItem();
}

// A skip rewrites stamps instead of adding charges: a stamp 40 s old is 100 s old after a skip of
// 60. OnTick runs straight after, so the clocks are looked at again without waiting for the next
// tick.
void BaseItemController::OnAddTime(int sec) {
  const bool subDrops = itemDataBase->HasSubDrops();
  const bool refills = isSource || (IsOpenable(*itemDataBase) && itemData->UnlockStart == IngameItemData::kOpening);
  if (subDrops) itemData->SubTypeDropTimeStamp = itemData->SubTypeDropTimeStamp.Earlier(sec);
  if (refills) itemData->DropItemTimeStamp = itemData->DropItemTimeStamp.Earlier(sec);
  if (subDrops || refills)
    EffectItemController->Flash(ITEM_EFFECT::effUseTimeSkip, EffectItemController::kBurstSeconds);
  OnTick();
}

void BaseItemController::SetCurrentItemCandrop() {
  if (ItemSourceController && ItemSourceController->SetCurrentItemCandrop()) CheckCanDropItem();
}

void BaseItemController::CheckCanDropItem() {
  BoardController->OnReShowInfo(itemData);
  // Main charges win over waiting sub drops. With only the latter, the zero direction below makes
  // the item swell in place instead of nudging.
  const bool charged = itemData->CurrentItemCandrop > 0;
  const bool subDropsWait = itemData->CurrentSubTypeItemCandrop > 0;
  if (charged || subDropsWait) EffectItemController->HideClock();
  SetActiveItemEff(ITEM_EFFECT::effCanDropSub, subDropsWait);
  if (charged) return DOCanDropItemAnimation();
  for (const auto marker : {ITEM_EFFECT::goTapMe, ITEM_EFFECT::effCanDrop, ITEM_EFFECT::effChestCanDrop})
    SetActiveItemEff(marker, false);
  subDropsWait ? DOCanMergeAnimation(Vec2{0}) : ApplyExhaustion();
}

void BaseItemController::DOCanDropItemAnimation() {
  const int kind = itemDataBase->ItemType;
  // A charged chest shows effChestCanDrop but not effCanDrop, since it costs no energy; a
  // generator shows the reverse.
  SetActiveItemEff(ITEM_EFFECT::effChestCanDrop, kind != item_kind::kGenerator && kind != item_kind::kConsumable);
  SetActiveItemEff(ITEM_EFFECT::effCanDrop, CostsEnergy(*itemDataBase));
  SetActiveItemEff(ITEM_EFFECT::goTapMe, Store().Level() <= kLastLevelWithTapHint);
  EffectItemController->PlayAnimationItemTouchIdle();
}

// Without a successor the item stays, in its default animation; kNothing makes it leave the board,
// and another id puts a fresh item in its place. During set-up the leaving is put off:
// CheckCanDropItem runs again at the end of the frame and decides anew.
void BaseItemController::ApplyExhaustion() {
  const std::string& successor = itemDataBase->DropItemLastID;
  // A chest has no charges before it is open, and is not used up for that.
  const bool unopened = IsOpenable(*itemDataBase) && itemData->UnlockStart != IngameItemData::kOpened;
  if (successor.empty() || itemData->CurrentItemCandrop != 0 || unopened)
    return EffectItemController->PlayAnimationDefault();
  if (successor != item_id::kNothing) {
    Change2OtherItem(successor, false);
    return OnReSelectItem();
  }
  // Whoever is setting the view up still needs it.
  settingUp ? AtEndOfFrame([this] { CheckCanDropItem(); }) : LeaveExhausted();
}

void BaseItemController::LeaveExhausted() {
  OnRemove();
  BoardController->OnShowInfo(nullptr);
  BoardController->CheckSubTypeDrop();
}

void BaseItemController::CheckSubTypeDrop() {
  if (!SubTypeController || !SubTypeController->DropItem()) return;
  PlayRestingAnimation();
  BoardController->CheckKillCanMergeAnimation(*this);
}

bool BaseItemController::CanPayForDrop() const {
  if (!CostsEnergy(*itemDataBase) || Store().Energy() >= 1 || Store().IsUnlimitedEnergy()) return true;
  if (auto* ui = UIController::TryInstance()) ui->ShowBuyEnergy();
  return false;
}

// A scripted drop goes before the random draw; type values 3 and 2 give the key "3_2". The draw
// changes the countdowns in the record, so this is called once per drop and not as a mere query.
std::string BaseItemController::ChooseDrop() {
  std::string id = GetInitItemID(fmt::format("{}_{}", itemDataBase->ItemTypeID, itemDataBase->ItemType));
  return id.empty() ? itemData->GetItemCanDropID(*itemDataBase) : id;
}

// Expects a charge to be left, as the count is lowered further down without a test.
void BaseItemController::DropItemWhenClick() {
  IHolder* cell = BoardController->GetEmptyItemHolderNearest(Point());
  if (!cell) {
    PlaySound("sfx_cant_spawn");
    return EffectItemController->Flash(ITEM_EFFECT::goFull, EffectItemController::kNoticeSeconds);
  }
  if (!CanPayForDrop()) return;
  // Chosen before anything is spent, so that a tap that can drop nothing costs nothing.
  const std::string id = ChooseDrop();
  if (id.empty()) return;
  if (CostsEnergy(*itemDataBase)) Store().AddEnergy(-1, true);
  PlaySound("sfx_spawn_manual");
  // Stack says whether a charge remains: going from 2 to 1 keeps it set, while going from 1 to 0
  // clears it and has the recharge reminder planned again.
  itemData->Stack = --itemData->CurrentItemCandrop != 0;
  if (itemData->CurrentItemCandrop == 0) ReplanRechargeReminder();

  const bool cobwebbed = itemDataBase->ItemType == item_kind::kCobwebSource;
  BoardController->SpawnItemController(id, *cell, GetNode().Position(),
                                       cobwebbed ? ITEM_STATUS::COBWEBBED : ITEM_STATUS::NONE);
  Send(RuxMessageType::OnItemSpawned, id, itemData->ITEM_STATUS);
  Send(RuxMessageType::OnItemOnBoardChange);
  CheckCanDropItem();
}

}  // namespace tavora
