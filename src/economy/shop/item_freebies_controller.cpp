/*
 * Runs the item tab: each element sells the entry of one slot, and the controller fills the slots
 * and rolls them anew. The slots themselves live in the preferences behind item_slots, so elements
 * hold only a copy of their entry and ask again before selling it. GenerateItems hands out the
 * current entries and sets a timer for the next noon or midnight, when it runs again. A refresh by
 * gems or video drops the stored slots first, which makes GenerateItems roll.
 */
#include "economy/shop/item_freebies_controller.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/ui_controller.h"
#include "platform/analytics.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

using item_slots::Payment;

constexpr size_t kVideoButton = 2, kCooldownButton = 3;

// The slot's counter goes down only if the slots still carry the stamp in `roll` and still sell
// the entry; the item is given in either case.
void Grant(int slot, const ShopItemConfig& entry, float roll) {
  item_slots::TakeOne(slot, entry, roll);
  GrantShopItem(*Store().GetItemDataBase(entry.ID));
  Store().SaveData(false);
}

}  // namespace

void ItemFreebiesElement::Init(const ShopItemConfig& entry, Payment payment) {
  itemData = entry;
  currency = payment;
  itemIcon->SetSprite("icon_" + entry.ID);
  itemName->SetKey("name_" + entry.ID);
  boxLimit->SetActive(payment != Payment::Coins);
  SetUpData();
}

void ItemFreebiesElement::SetUpData() {
  const int left = item_slots::BuysLeft(slot, itemData);
  amountLeft->SetText(left);
  // All buttons are hidden first, because Init can run again on the same element after a roll.
  for (const auto& button : purchaseBtns) button->GetNode().SetActive(false);
  if (currency == Payment::Video) return ShowVideoButton(left);
  Button& button = *purchaseBtns[static_cast<size_t>(currency)];
  button.GetNode().SetActive(true);
  button.SetInteractable(left > 0);
  // The price is present here, since a slot paid with coins or gems is filled only by entries that
  // have one.
  button.GetNode().GetInChildren<Text>()->SetText(item_slots::PriceOf(itemData, currency).value());
}

// With nothing left, the video button shows but is disabled. With buys left and the placement
// cooling down within its quota, the cooldown button takes its place. The wait for the next video
// starts only when buys are left.
void ItemFreebiesElement::ShowVideoButton(int left) {
  const bool coolingDown = left > 0 && Ads().CanShowAdsWithQuota(adsName) && Ads().HasCooldown(adsName);
  const bool can = left > 0 && CanWatch(adsName);
  purchaseBtns[coolingDown ? kCooldownButton : kVideoButton]->GetNode().SetActive(true);
  purchaseBtns[kVideoButton]->SetInteractable(can);
  // SetUpData comes here after each change, so the former wait is stopped before another can
  // start.
  cooldown.Stop();
  if (can)
    LogVideoOffered(adsName);
  else if (left > 0)
    cooldown = StartAsync(AwaitVideo(adsName, countDownText, [this] { SetUpData(); }));
}

void ItemFreebiesElement::OnClickPurchaseBtn() {
  // The half-day may have turned or the last one been sold since the button was drawn. Such a tap
  // spends nothing and only redraws the slot.
  if (!item_slots::Sells(slot, itemData)) return SetUpData();
  const bool gems = currency == Payment::Gems;
  const int price = item_slots::PriceOf(itemData, currency).value();
  if (!SpendInShop(gems ? Currency::Gem : Currency::Coin, price, gems ? "gem_spend_item_buy" : "coin_spend_item_buy"))
    return;
  Grant(slot, itemData, item_slots::RollStamp());
  Service<Analytics>().LogEvent(gems ? "buy_item_gem" : "buy_item_coin", {{"source", itemData.ID}});
  CountMission(Mission::BuyShopItem);
  ShopPanelController::NotePurchase();
  ShowReward();
}

// The video pays the item chosen at the tap, even when the slots are rolled anew while it plays.
void ItemFreebiesElement::ClickWatchAd() {
  Ads().WatchVideo(
      {.placement = adsName,
       .grant = [slot = slot, entry = itemData, roll = item_slots::RollStamp()] { Grant(slot, entry, roll); },
       .asker = this,
       .present = [this] { ShowReward(); }});
}

void ItemFreebiesElement::ShowReward() {
  RewardPanelController::Spawn(rewardPanelTemplate, PackOf(itemData.ID));
  SetUpData();
}

void ItemFreebiesElement::OnClickInfoBtn() { UIController::Instance().ShowLisItemByItemTypeID(itemData.ID); }

void ItemFreebiesElement::ResetAdsCoolDown() { Ads().ResetAdsCoolDown(adsName); }

void ItemFreebiesController::Start() {
  GlobalTimer::Instance().SubcribeITimer(*this);
  GenerateItems();
  SetUpData();
}

void ItemFreebiesController::GenerateItems() {
  const item_slots::Entries entries = item_slots::Current(Store().itemsConfig);
  for (int slot = 0; slot < item_slots::kCount; ++slot) {
    itemElements[slot]->GetNode().SetActive(entries[slot].has_value());
    // An empty slot is hidden and not set up, so its element keeps its former entry.
    if (entries[slot]) itemElements[slot]->Init(*entries[slot], item_slots::currencies[slot]);
  }
  nextRoll.Stop();
  // The handle keeps a single timer: a manual refresh replaces the pending one instead of adding a
  // second.
  nextRoll = StartAsync(CountDownTo(Clock::NextNoonOrMidnight(), clockTimeCountdownText, [this] { GenerateItems(); }));
}

void ItemFreebiesController::OnClickRefreshItemList() {
  if (!SpendInShop(Currency::Gem, kRefreshGems, "gem_shop_refresh")) return;
  Store().SaveData(false);
  RefreshItemList();
}

void ItemFreebiesController::ClickWatchAd() {
  const Action present = [this] {
    RefreshItemList();
    SetUpData();
  };
  // The grant only forgets the slots, which needs no open shop; the new roll is made by whatever
  // next asks for the current entries.
  Ads().WatchVideo({.placement = adsName, .grant = item_slots::Forget, .asker = this, .present = present});
}

void ItemFreebiesController::RefreshItemList() {
  // Slot 0 is the one paid with a video, so a refresh also ends its cooldown.
  itemElements[0]->ResetAdsCoolDown();
  item_slots::Forget();
  GenerateItems();
  for (const auto& element : itemElements) tween::PunchScale(element->GetNode(), Vec2{0.08f}, 0.3f).InRealTime();
}

void ItemFreebiesController::SetUpData() {
  const bool can = CanWatch(adsName);
  refreshQuotaLeft->SetText(ViewsLeft(adsName));
  refreshtxtLeft->SetText(ClockText(Ads().GetAdsCooldownSecond(adsName)));
  watchAdsBtn->GetNode().SetActive(CanWatchWithinQuota(adsName));
  watchAdsBtn->SetInteractable(can);
  getFreeText->SetActive(can);
  adsCountDownText->SetActive(!can);
  // Logs only when the offer appears. Going from unavailable to available logs once, and further
  // calls while it stays available log nothing.
  if (!std::exchange(offersVideo, can) && can) LogVideoOffered(adsName);
}

void ItemFreebiesController::OnTick() {
  // While no video is on offer, each tick redraws the cooldown text and notices when the offer
  // returns.
  if (!offersVideo) SetUpData();
}

}  // namespace tavora
