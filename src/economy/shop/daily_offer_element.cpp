/*
 * Offers one supply and hands out its item for nothing, coins, a video or gems. Each way ends in
 * Grant, which queues the item, marks the day under adsName and saves, and then in ShowClaimed,
 * which shows the reward and refreshes the board and the shop. The day mark decides what the
 * buttons and the count show, so Grant has to come before ShowClaimed.
 */
#include "economy/shop/daily_offer_element.h"

#include "board/items/ingame_item_data.h"
#include "board/scene/game_play_state.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

// Takes its strings as arguments and touches no element, so a video's grant can run it from
// copies.
void Grant(const std::string& key, const std::string& itemId) {
  Store().AddItemInQueue(std::make_shared<IngameItemData>(itemId), false);
  MarkToday(key);
  Store().SaveData(false);
}

}  // namespace

bool DailyOfferElement::IsOfferActive(const std::string& adsName) { return !HappenedToday(adsName); }

void DailyOfferElement::SetUpData() {
  const bool active = IsOfferActive(adsName);
  const bool lacksVideo = isAdsReward && !Ads().IsRewardVideoAdsReady();
  ShowButtons(active && !lacksVideo);
  if (gemBtn) gemBtn->SetActive(lacksVideo);
  if (active) LogVideoOffered(adsName);
}

void DailyOfferElement::ShowButtons(bool claimable) {
  claimBtn->SetActive(claimable);
  disableBtn->SetActive(!claimable);
  // The count follows the day mark and not the button: an unclaimed supply that lacks a video
  // still shows 1 beside the disabled button.
  countDownText->SetKey("txt_count_left", {IsOfferActive(adsName) ? "1" : "0"});
}

void DailyOfferElement::ShowClaimed() {
  RewardPanelController::Spawn(rewardPanelTemplate, PackOf(itemId));
  ShowButtons(false);
  if (auto* board = GamePlayState::TryInstance()) board->CheckShopNotification();
  auto* shop = ShopPanelController::FindOpen();
  if (!shop) return;
  shop->actionAfterClose = false;
  shop->CheckPigNotification();
  shop->SetUpDailySupplies();
}

void DailyOfferElement::OnClickFreeBtn() {
  if (!IsOfferActive(adsName)) return;
  if (itemId == kMissionItem) CountMission(Mission::TakeFreeOffer);
  Grant(adsName, itemId);
  ShowClaimed();
}

void DailyOfferElement::OnClickCoinBtn(int cost) {
  // The day is checked before the spend, so a supply already claimed costs no coins. The free path
  // then does the rest, the mission included.
  if (IsOfferActive(adsName) && Spend(Currency::Coin, cost, "coin_spend_dailyOffer")) OnClickFreeBtn();
}

void DailyOfferElement::ClickWatchAd() {
  const bool shown = Ads().WatchVideo({.placement = adsName,
                                       .grant = [key = adsName, item = itemId] { Grant(key, item); },
                                       .asker = this,
                                       .present = [this] { ShowClaimed(); }});
  // No video started, so the buttons are drawn again and may now offer gems instead.
  if (!shown) SetUpData();
}

void DailyOfferElement::OnBtnGemClick() {
  if (!Spend(Currency::Gem, kGemPrice, "gem_spend_dailyOffer")) return;
  // Paying gems also counts as a completed view of this placement.
  Ads().OnWatchAdsCompleted(adsName);
  Grant(adsName, itemId);
  ShowClaimed();
}

void DailyOfferElement::OnClickInfoBtn() { UIController::Instance().ShowLisItemByItemTypeID(itemId); }

}  // namespace tavora
