/*
 * Turns taps on a board item into actions: a first tap selects it, and a tap on the selected item
 * uses it, drops from it or shows that it is recharging. Using an item pays out its value and then
 * takes it off the board. Bubbles and cobwebbed items can be selected but go no further.
 */
#include "board/info_bar/info_detail_controller.h"
#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "engine/ui/controls.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/resource_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/devtools/cheat_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

void SkipTime(const ItemDataBase& item, int seconds, BoardController& board) {
  board.OnUseItemSpeedUp(seconds);
  CountMission(Mission::UseTimeSkip);
  PlaySound("sfx_activate_timeskip");
  FirebaseServiceController::Instance().LogEventBoosterUsed(item.ID);
  // Comes after the skip, which changes when the sources will be full.
  ReplanRechargeReminder();
}

void PayOut(const ItemDataBase& item, Vec2 position, BoardController& board) {
  const int value = ResourceHelper::ValueOf(item);
  // A time skip acts on the board and pays no currency, so it leaves before the top bar is looked
  // up.
  if (item.ItemTypeID == item_chain::kTimeSkip) return SkipTime(item, value, board);
  // May be null; the reward is paid all the same and only the flying effect is left out.
  auto* topBar = FindInScenes<TopBarController>();
  if (item.ItemTypeID == item_chain::kUnlimitedEnergy) {
    Store().AddUnlimitedEnergy(value);
    Store().SaveData(false);
    if (topBar) topBar->SpawnEarnUnlimitedEnergyEffect(position, value);
  } else if (const auto currency = CurrencyOfChain(item.ItemTypeID)) {
    Payout payout;
    payout.items = {"coin_earn_item_use", "gem_earn_item_use", "energy_earn_item"};
    payout.itemEnergyRefreshes = true;
    PayReward({item.ID, "1"}, payout);
    if (topBar) topBar->SpawnEarnEffect(*currency, position, value);
  }
}

}  // namespace

void ItemController::OnPointerClick(const PointerEvent&) {
  // Any tap ends the merge hint, even one on a sealed item that is then ignored.
  BoardController->KillCanMergeAnimation();
  if (auto* cheats = FindInScenes<CheatController>()) cheats->inputField->SetText(itemData->ID);
  if (itemData->CanTap() && canTap) OnSelectItem(false);
}

void ItemController::OnSelectItem(bool irgnoreDOKill) {
  EffectItemController->DOSelectAnimation(irgnoreDOKill);
  // The first tap ends here, so an item is never used up or emptied by the tap that selects it.
  if (BoardController->CurrentSelectedItem.Get() != this) {
    PlaySound(itemData->IsBubble() ? "sfx_bubble_spawn" : "sfx_spawn_manual");
    return OnReSelectItem();
  }
  if (!itemData->IsFree()) return;
  if (itemDataBase->IsUsable()) return Consume();
  const bool openedChest =
      itemDataBase->ItemType == item_kind::kChest && itemData->UnlockStart == IngameItemData::kOpened;
  // An opened chest drops like a source while it has charges. Without any, only a source goes on
  // to the recharging notice.
  if ((isSource || openedChest) && itemData->CurrentItemCandrop > 0) return DropItemWhenClick();
  if (isSource) ShowRecharging();
}

void ItemController::Consume() {
  // Paid before OnRemove, which hands the node back to the pool, because the effect starts from
  // its position.
  PayOut(*itemDataBase, GetNode().Position(), *BoardController);
  OnRemove();
  BoardController->OnShowInfo(nullptr);
  // The cell just freed may take a sub-drop that was waiting for room.
  BoardController->CheckSubTypeDrop();
}

void ItemController::ShowRecharging() {
  PlaySound("sfx_cant_spawn");
  // Brings the item's state up to date before the notice, and may take an exhausted source off the
  // board.
  CheckCanDropItem();
  if (!GetNode().ActiveSelf()) return;  // It was used up, and has left.
  UIController::Instance().InfoDetailController->DoEffectBtnRecharge();
  EffectItemController->Flash(ITEM_EFFECT::goRecharging, EffectItemController::kNoticeSeconds);
  if (Store().IsDoneTutorial(item_id::kHourglass)) GamePlayController::Instance().CheckShowOfferHourglass();
}

}  // namespace tavora
