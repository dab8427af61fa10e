// The info bar's buttons that deal in coins and gems.
#include "board/grid/board_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "board/scene/game_play_state.h"
#include "economy/offers/starter_pack_icon.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {

void InfoDetailController::OnBtnInfoClick() {
  if (!iid) return;
  LogInfo("{}", iid->ID);
  UIController::Instance().ShowLisItemByItemTypeID(iid->ID);
}

void InfoDetailController::OnBtnUseType4Click() {
  if (IItem* view = ViewOf(iid)) view->OnSelectItem(true);
}

void InfoDetailController::OnBtnConfirmSellClick() {
  // Once sold, the record has no view on the board, so a second click earns nothing.
  if (!ViewOf(iid)) return;
  // The bar keeps iid and idb of the sold item, because the undo needs its record and price.
  ShowOnly(*BtnUndo);
  UndoSell->SetActive(true);
  txtInfoDes->GetNode().SetActive(false);

  Store().AddGold(idb->SellPrice);
  FirebaseServiceController::Instance().LogEarn("coin", idb->SellPrice, "coin_earn_item_sell");
  if (auto* topBar = FindInScenes<TopBarController>()) topBar->SpawnEarnGoldEffect(GetNode().Center(), idb->SellPrice);
  // The selection is dropped before the view it points to is destroyed.
  BoardController->CurrentSelectedItem = nullptr;
  BoardController->DestroyItem(iid);
  BoardController->CheckSubTypeDrop();
  GamePlayState::Instance().CheckTaskNotification();
}

void InfoDetailController::OnBtnUndoSellClick() {
  // This node is shown by a sale and hidden by any reset of the bar, so it tells that iid is a
  // sold record and lets the undo work once.
  if (!UndoSell->ActiveSelf()) return;
  // The coins from the sale may have been spent in the meantime.
  if (Store().Gold() < idb->SellPrice) return PlaySound("sfx_cant_spawn");
  Store().AddGold(-idb->SellPrice);
  FirebaseServiceController::Instance().LogSpend("coin", idb->SellPrice, "coin_spend_undo_sell");
  Send(RuxMessageType::OnDataChange);

  // The selection brings the record back to the bar. One that goes to the queue must not be on sale again.
  const ItemRecord sold = iid;
  // This clears iid and idb, so the price had to be charged before, and the record lives on in the
  // local copy.
  SetUpData(nullptr);
  // The old place is preferred, then any free one. Without a cell the item goes to the queue.
  IHolder* cell = BoardController->IsFreePoint(sold->Point) ? BoardController->GetItemHolder(sold->Point)
                                                            : BoardController->GetRandomEmptyItemHolder();
  if (cell)
    BoardController->SpawnItemController(sold, *cell, cell->GetTransform().Position())->OnSelectItem(true);
  else
    Store().AddItemInQueue(sold, true);
  GamePlayState::Instance().CheckTaskNotification();
}

void InfoDetailController::NotEnoughGem() { OfferGems(); }

// What is free is reported as one gem.
bool InfoDetailController::PayGems(int gems, const std::string& source) {
  // On false nothing has been charged, and the caller has to stop before it changes the item.
  if (Store().Gem() < gems) {
    NotEnoughGem();
    return false;
  }
  Store().AddGem(-std::max(0, gems));
  FirebaseServiceController::Instance().LogSpend("gem", std::max(1, gems), source);
  Send(RuxMessageType::OnDataChange);
  return true;
}

void InfoDetailController::OnBtnUnlockClick() {
  IItem* view = ViewOf(iid);
  // Cobwebs and bubbles both pass here, a free item has nothing to unlock.
  if (!view || iid->IsFree()) return;
  const bool isBubble = iid->IsBubble();
  if (!PayGems(UnlockCost, isBubble ? "gem_spend_bubble_break" : "gem_spend_coweb_break")) return;
  PlaySound(isBubble ? "sfx_bubble_get" : "sfx_cowebbed_break");
  if (isBubble) ItemController::ForgetBubble(iid->ID);
  // Opening the gift counts the freed bubble.
  if (IsLuckyGift(*iid)) return OpenLuckyGiftForGems();
  if (isBubble) CountMission(Mission::FreeItem);

  // The status has to change before the view and the bar are set up again, since ResetData picks
  // its branch by it.
  iid->ITEM_STATUS = ITEM_STATUS::NONE;
  // The record stays selected, so a flag left over from the bubble tutorial would also make an
  // empty generator's recharge free.
  isDoingTut = false;
  view->SetUpData(iid);
  view->DOSpawnAnimation();
  view->SetActiveItemEff(ITEM_EFFECT::effSpawn, true);
  ResetData();
  Send(RuxMessageType::OnItemOnBoardChange);
  GamePlayState::Instance().CheckTaskNotification();
}

void InfoDetailController::OnBtnBtnOpenChestClick() {
  IItem* view = ViewOf(iid);
  if (!view || idb->ItemType != item_kind::kChest || iid->UnlockStart != IngameItemData::kClosed) return;
  iid->UnlockStart = IngameItemData::kOpening;
  // The opening time and its price are counted from this stamp.
  iid->DropItemTimeStamp = Clock::Now();
  GlobalTimer::Instance().SubcribeITimer(view->GetITimer());
  // As long as an ID is stored here, ShowFreeItem withholds the open button from other closed
  // chests.
  Store().SetCurrentUnlockChest(iid->InstanceID);
  view->ReSetUpData();
  ResetData();
  GamePlayState::Instance().CheckTaskNotification();
}

void InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp() {
  IItem* view = ViewOf(iid);
  // The item may have refilled since the button was drawn, and then nothing is charged.
  if (!view || !(IsOpeningChest() || IsEmptyGenerator() || IsOutOfSubDrops())) return;
  // Cost was fixed when the price was shown, so this payment is still free in the tutorial.
  isDoingTut = false;
  if (!PayGems(Cost, "gem_spend_speedUp")) return;
  Recharge(*view);
  btnRechargeOrSpeedUp->SetActive(false);
  btnRechargeAds->SetActive(false);
  GamePlayState::Instance().CheckTaskNotification();
}

// One payment refills everything that the item is waiting for.
void InfoDetailController::Recharge(IItem& view) {
  view.DoAddTimeAnimation(1);
  // These are separate tests and not alternatives, because a generator can be out of main drops
  // and sub drops together.
  if (IsOpeningChest()) {
    // A chest gets all its drops at once, while the generator below gets a single stack.
    iid->CurrentItemCandrop = idb->MaxItemCanDrop();
    // The empty ID lets the next closed chest be opened.
    Store().SetCurrentUnlockChest("");
    iid->UnlockStart = IngameItemData::kOpened;
  }
  if (IsEmptyGenerator()) {
    iid->CurrentItemCandrop = idb->NumberDropPerStack;
    // The next recharge counts from the payment, not from when the generator ran empty.
    iid->DropItemTimeStamp = Clock::Now();
    iid->Stack = 1;
    ReplanRechargeReminder();
  }
  if (IsOutOfSubDrops()) {
    iid->CurrentSubTypeItemCandrop = idb->DropPerStackSubType;
    iid->SubTypeDropTimeStamp = Clock::Now();
    iid->StackSubType = 1;
    BoardController->CheckSubTypeDrop();
  }
  // Comes last, so that the view checks the refilled counts.
  view.CheckCanDropItem();
}

}  // namespace tavora
