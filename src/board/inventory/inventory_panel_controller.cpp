/*
 * Shows the stored items, moves them back to the board and sells further slots. OnShow has
 * SetUpData rebuild the cells from the game data: items first, then free slots, then the cell for
 * sale. A tapped item goes through OnItemClick, which changes just the cells concerned, while a
 * purchase in OnBuySlot rebuilds them all. buyCell and BuySlotCost are set together by AddBuyCell
 * and hold for the current number of slots.
 */
#include "board/inventory/inventory_panel_controller.h"

#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "economy/offers/starter_offer.h"
#include "economy/offers/starter_pack_icon.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/data/tables.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr int kFirstShopLevel = 5;
constexpr float kRoomForBanner = 160;
constexpr float kHintFadeSeconds = 0.5f;

// Time in storage does not count toward a recharge.
void ResumeClocks(IngameItemData& item) {
  // An item stamped 100 seconds before it was stored and kept for 600 comes out with its stamp 600
  // seconds later, so that again 100 seconds have passed. The lower bound of 0 keeps a clock that
  // was set back from moving stamps into the past. A zero stamp stays zero.
  const double stored = std::max(0.0, Clock::Since(item.InInventoryTimeStamp, "InInventoryTimeStamp"));
  for (Moment* stamp : {&item.DropItemTimeStamp, &item.SubTypeDropTimeStamp})
    if (stamp->local != 0) *stamp = stamp->Later(stored);
}

}  // namespace

void InventoryPanelController::OnShow() {
  Store().inventoryShow = true;
  // Off first, which also ends a closing that is still under way.
  GetNode().SetActive(false);
  GetNode().SetActive(true);
  GetNode().Get<Animator>()->Play("Appear");
  // A hint still fading in from the last visit would go on raising the alpha, so its tween ends
  // before the reset.
  tween::Kill(textNoti->GetNode());
  textNoti->GetNode().alpha = 0;
  SetUpData();
  ShowStarterBanner();
}

bool InventoryPanelController::IsStarterPackActive() { return kNewStarterOffer.IsActive(); }

int InventoryPanelController::GetActivePack() { return kNewStarterOffer.ActivePack(); }

void InventoryPanelController::ShowStarterBanner() {
  // The banner of the last visit is hidden first, since this time there may be another or none.
  if (starterPack) starterPack->SetActive(false);
  starterPack = kNewStarterOffer.ShowBanner(starterBanners);
  inventoryPopup->anchoredPosition = {0, starterPack ? kRoomForBanner : 0};
}

void InventoryPanelController::OnHide() {
  // A hidden panel is not closed again, nor is a second closing routine started when BeginClosing
  // declines.
  if (!GetNode().ActiveSelf() || !BeginClosing(GetNode())) return;
  Store().inventoryShow = false;
  StarterOffer::HideBanner(starterPack);
  StartRoutine(DelayClose());
}

Routine InventoryPanelController::DelayClose() {
  // The fade is timed in real seconds, the rest by the game's clock.
  co_await RealSeconds(kPopupCloseSeconds);
  co_await Seconds(kSlowCloseSeconds - kPopupCloseSeconds);
  GetNode().SetActive(false);
}

InventoryItemController& InventoryPanelController::AddCell(const Template& recipe) {
  return *inventoryItemControllers.emplace_back(Instantiate<InventoryItemController>(recipe, *TaskContent));
}

void InventoryPanelController::SetUpData() {
  TaskContent->DestroyChildren();
  inventoryItemControllers.clear();
  const GameData& record = Store().GetGameData();
  for (const ItemRecord& item : record.IIDInInventory) AddCell(pfItemInventory).SetUpData(item);
  // With 3 items and 8 slots this adds 5 empty cells; with as many items as slots, none.
  while (std::ssize(inventoryItemControllers) < std::min(record.InventorySlot, GameData::kMostSlots))
    AddCell(pfItemInventoryEmpty);
  // The old cell was destroyed with the other children. Once the last slot is bought no new one
  // follows, and the empty reference makes OnBuySlot do nothing.
  buyCell = nullptr;
  if (record.InventorySlot < GameData::kMostSlots) AddBuyCell();
}

void InventoryPanelController::AddBuyCell() {
  const auto prices = Load(tables::kSlotPrices);
  // Indexed by the slots already owned: with 6 of them, entry 6 is the price of the seventh.
  BuySlotCost = prices.at(Store().GetGameData().InventorySlot);
  buyCell = AddCell(pfItemInventoryBuySlot);
  buyCell->SetUpData(std::to_string(BuySlotCost));
}

bool InventoryPanelController::OnItemClick(ItemRecord iid) {
  // Turns away a tap on an empty cell, whose record is null, or on an item that is no longer
  // stored.
  if (!Contains(Store().GetGameData().IIDInInventory, iid)) return false;
  GamePlayController& board = GamePlayController::Instance();
  // The cell is found before anything is removed, so a full board leaves the inventory as it was.
  IHolder* cell = board.GetRandomEmptyItemHolder();
  if (!cell) {
    GamePlayState::Instance().ShowNotification(Tr("txt_board_full"));
    return false;
  }
  Store().RemoveItemInventory(iid);
  // Done before the item is spawned, so that its view does not count the time in storage.
  ResumeClocks(*iid);
  board.SpawnItemController(iid, *cell, BtnInventory->GetNode().Center());
  // Makes up for the tapped cell, which destroys itself when the answer is true. New cells go to
  // the end, so the one for sale has to be moved behind it again.
  AddCell(pfItemInventoryEmpty);
  if (buyCell) buyCell->GetNode().SetAsLastSibling();
  Send(RuxMessageType::OnItemSpawned, iid->ID, ITEM_STATUS::NONE);
  PlaySound("sfx_spawn_manual");
  BtnInventory->UpdateText();
  return true;
}

void InventoryPanelController::OnBuySlot() {
  if (!buyCell) return;
  if (Store().Gem() < BuySlotCost) return OfferGems();
  ++Store().GetGameData().InventorySlot;
  Store().AddGem(-BuySlotCost);
  FirebaseServiceController::Instance().LogSpend("gem", BuySlotCost, "gem_spend_inventory");
  Send(RuxMessageType::OnDataChange);
  // Comes after the payment and the log entry, because it replaces BuySlotCost with the price of
  // the next slot.
  SetUpData();
  PlaySound("sfx_collect_gems");
  BtnInventory->UpdateText();
}

void InventoryPanelController::OfferGems() {
  // An active starter pack goes before the shop. Without one, a player below level 5 gets just the
  // written hint.
  if (auto* starter = StarterPackIcon::FindActive())
    starter->OnClick([] {
      // Asked when the callback runs, as the offer may have ended since the tap.
      if (kStarterOffer.IsActive()) OpenShop(shop_tab::kGems);
    });
  else if (Store().Level() < kFirstShopLevel)
    tween::Fade(textNoti->GetNode(), 1, kHintFadeSeconds);
  else
    OpenShop(shop_tab::kGems);
}

}  // namespace tavora
