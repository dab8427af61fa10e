/*
 * Sells boxes and coin packs, and gives a rolled amount of a currency or item for a video. Box
 * counts and the rolled amount are kept in preferences, under keys made from the box's id or the
 * placement. The video offer redraws itself through SetUpData after a claim, at the end of a
 * cooldown and at midnight. Its grant works on copies, while the reward panel and the redraw are
 * left to the part that needs the element.
 */
#include "economy/shop/shop_elements.h"

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {
namespace {

constexpr int kBoxPriceStep = 15;
/// Coins are reported under it too.
constexpr const char* kVideoOfferSource = "gem_earn_dailyShop";

}  // namespace

int BoxesShopElement::Price() const {
  // Each box bought adds one step: a base cost of 50 and two bought give 50 + 15 * 2 = 80. The box
  // must exist in the item table, which SetUpData checks before it asks for the price.
  return Store().GetItemDataBase(boxId)->Cost + kBoxPriceStep * Prefs().GetInt(CountKey());
}

void BoxesShopElement::SetUpData() {
  if (!Store().GetItemDataBase(boxId)) return GetNode().SetActive(false);
  costText->SetText(Price());
}

void BoxesShopElement::OnClickPurchaseBtn() {
  if (!SpendInShop(Currency::Coin, Price(), "coin_spend_box_buy")) return;
  Store().AddItemInQueue(std::make_shared<IngameItemData>(boxId), false);
  // Raised only after the payment, so the buyer pays the price shown and the redraw below shows
  // the next one.
  Prefs().SetInt(CountKey(), Prefs().GetInt(CountKey()) + 1);
  Store().SaveData(false);
  ShopPanelController::NotePurchase();
  RewardPanelController::Spawn(rewardPanelTemplate, PackOf(boxId));
  SetUpData();
}

void CashPackController::OnBtnBuyClick() {
  if (!ExchangeGems(cost, reward, "cash_shop", "cash_shop")) return;
  const Vec2 scatter{LookRng().Range(-1.0f, 1.0f), LookRng().Range(-1.0f, 1.0f)};
  // The exchange is already done, so without a top bar only the flying coins are missing.
  if (auto* topBar = FindInScenes<TopBarController>()) topBar->SpawnEarnGoldEffect(icon->Center() + scatter, reward);
  ShopPanelController::NotePurchase();
}

bool GemCoinShopElement::CanShowAds(const std::string& adsName) { return CanWatch(adsName); }

bool GemCoinShopElement::HasCooldown() const { return Ads().HasCooldown(adsName); }

// Its countdowns go on while its tab is hidden.
void GemCoinShopElement::SetUpData() {
  const bool can = CanShowAds(adsName);
  freeQuotaLeft->GetNode().Parent()->SetActive(can);
  freeQuotaLeft->SetText(ViewsLeft(adsName));
  watchAdsBtn->SetInteractable(can);
  watchAdsBtn->GetNode().SetActive(!HasCooldown());
  waitBtn->SetActive(HasCooldown());
  // Zero stands for no amount rolled yet. A claim deletes the key, so the redraw after it rolls
  // the next amount here.
  if (Prefs().GetInt(RewardKey()) == 0) RewardValueReset();
  rewardValueText->SetText(Prefs().GetInt(RewardKey()));
  // SetUpData runs many times a day, and the check keeps one midnight timer alive instead of
  // starting one per call.
  if (!midnight.Running()) midnight = StartAsync(CountDownTo(Clock::NextMidnight(), nullptr, [this] { OnMidnight(); }));
  cooldown.Stop();
  if (can) return LogVideoOffered(adsName);
  cooldown = StartAsync(AwaitVideo(adsName, countDownText, [this] { SetUpData(); }));
}

void GemCoinShopElement::OnMidnight() {
  // Clears the handle of the timer that is just ending, so that SetUpData sees none running and
  // starts the one for the next midnight.
  midnight = {};
  Ads().ResetAdsCoolDown(adsName);
  RewardValueReset();
  SetUpData();
}

void GemCoinShopElement::RewardValueReset() {
  const int amount = Rng().Range(rewardValueMin, rewardValueMax);
  Prefs().SetInt(RewardKey(), amount);
  rewardValueText->SetText(amount);
}

void GemCoinShopElement::ClickWatchAd() {
  // The amount is fixed at the tap. A new roll at midnight while the video plays changes neither
  // what is paid nor what the panel shows.
  const Pack reward = PackOf(itemId, Prefs().GetInt(RewardKey()));
  const Action grant = [reward, key = RewardKey()] {
    const Payout::Sources sources{kVideoOfferSource, kVideoOfferSource, ""};
    PayRewards(reward.Items, {.entries = sources, .items = sources});
    Prefs().DeleteKey(key);
  };
  const Action present = [this, reward] {
    RewardPanelController::Spawn(rewardPanelTemplate, reward);
    SetUpData();
    if (auto* topBar = FindInScenes<TopBarController>()) topBar->CheckNotification();
  };
  Ads().WatchVideo({.placement = adsName, .grant = grant, .asker = this, .present = present});
}

}  // namespace tavora
