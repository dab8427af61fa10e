// The info bar's rewarded videos, and the lucky-gift bubble. A video pays the record that it was started for, whatever
// the bar shows by its end, and only while that record is still on the board.
#include "board/grid/board_controller.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "board/scene/game_play_state.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "platform/analytics.h"
#include "progression/decoration/lucky_gift.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

constexpr int kFirstVideoLevel = 4;
constexpr float kFreeingSeconds = 0.15f;
constexpr const char* kLuckyGiftAd = ItemController::LUCKY_GIFT_ADS_NAME;
constexpr LuckyGiftOdds kOddsForVideo{.mostEnergy = 21};
constexpr LuckyGiftOdds kOddsForGems{.gemsBelow = 0, .coinsBelow = 45, .energyBelow = 90, .mostEnergy = 21};

// A video can outlast its item, so the three video grants in this file ask this again at payment
// time instead of trusting the check made when the button was pressed.
bool IsOnBoard(const ItemRecord& record) { return Contains(Store().GetGameData().IIDOnBoard, record); }

// Besides leaving the board, the bubble may have been freed in some other way while the video ran.
// The second test keeps the mission from counting it twice. Only the record changes here;
// DelayEarnReward brings the view up to date.
void FreeBubble(const ItemRecord& bubble) {
  if (!IsOnBoard(bubble) || !bubble->IsBubble()) return;
  bubble->ITEM_STATUS = ITEM_STATUS::NONE;
  ItemController::ForgetBubble(bubble->ID);
  CountMission(Mission::FreeItem);
}

// Moves the stamp a whole period back, for the item's next tick to find. Answers the periods that have then passed.
float SkipPeriod(Moment& stamp, int period) {
  // With a period of 600 seconds and a stamp 200 seconds old, the stamp becomes 800 seconds old
  // and the answer is 800 / 600, about 1.33.
  stamp = stamp.Earlier(period);
  // Without a positive period there is nothing to divide by. The 1 stands for a finished recharge,
  // which OnEarnReward animates.
  return period > 0 ? static_cast<float>(SecondsBetween(stamp, Clock::Now())) / static_cast<float>(period) : 1;
}

// The answer is 0 when the record has left the board or neither stock is empty; OnEarnReward then
// only refreshes the bar.
float SkipRecharge(const ItemRecord& record, const ItemDataBase& item) {
  if (!IsOnBoard(record)) return 0;
  Store().GetGameData().AdsSpeedUpTimeStamp = Clock::Now().local;
  float progress = 0;
  // Only an empty stock is hurried. If it refilled by itself during the video, its stamp stays
  // where it was.
  if (item.ItemType == item_kind::kGenerator && record->CurrentItemCandrop < 1)
    progress = SkipPeriod(record->DropItemTimeStamp, item.StackRecharge);
  // When both stocks are empty, both stamps move, and the progress answered is this second one.
  if (item.HasSubDrops() && record->CurrentSubTypeItemCandrop == 0)
    progress = SkipPeriod(record->SubTypeDropTimeStamp, item.SubTypeRecharge);
  return progress;
}

// The bubble leaves the record in the same commit in which its gift arrives.
KeyValue OpenLuckyGift(const ItemRecord& bubble, const LuckyGiftOdds& odds) {
  // Takes away the data alone. The view stays on its cell until OnEarnLuckyGift calls OnRemove.
  Store().RemoveIngameItemData(bubble);
  CountMission(Mission::FreeItem);
  Store().SaveData(false);
  return GrantLuckyGift(odds, kLuckyGiftAd);
}

}  // namespace

bool InfoDetailController::CanShowAds(const std::string& adsName) { return CanWatchWithinQuota(adsName); }

bool InfoDetailController::HasCooldown(const std::string& adsName) { return Ads().HasCooldown(adsName); }

void InfoDetailController::SetupBtnAds(const std::string& adsName) {
  if (!Store().IsDoneTutorial(kRechargeTutorial)) return ShowOnly(*btnRechargeOrSpeedUp);
  if (!CanShowAds(adsName) || HasCooldown(adsName)) return SetUpBtnNoAds(adsName);
  const bool oldEnough = Store().Level() >= kFirstVideoLevel;
  if (adsName == kBubbleAd) {
    btnUnlockBubbleAds->SetActive(oldEnough);
  } else {
    // The video is offered only to a player who cannot pay: at a Cost of 10 it shows with 9 gems
    // and is hidden with 10. The gem button is switched on afterwards in both cases, so that it
    // also stands beside the video button.
    oldEnough&& Store().Gem() < Cost ? ShowOnly(*btnRechargeAds) : btnRechargeAds->SetActive(false);
    btnRechargeOrSpeedUp->SetActive(true);
  }
  Service<Analytics>().LogEvent("ads_show", {{"source", adsName}});
}

void InfoDetailController::SetUpBtnNoAds(const std::string& adsName) {
  if (adsName != kBubbleAd) return ShowOnly(*btnRechargeOrSpeedUp);
  btnUnlockBubbleAds->SetActive(false);
  btnUnlock->SetActive(true);
}

void InfoDetailController::OnBtnUnlockBubbleAdsClick() {
  IItem* view = ViewOf(iid);
  if (!view) return;
  // The grant changes the data and captures the record but not the bar; the presentation needs the
  // bar and names it as the asker. Both hold a copy of iid, because the player may select another
  // item before the video ends.
  const bool plays = Ads().WatchVideo({.placement = kBubbleAd,
                                       .grant = [bubble = iid] { FreeBubble(bubble); },
                                       .asker = this,
                                       .present = [this, bubble = iid] { OnEarnReward1(bubble); }});
  // Marked only if the video really starts. The view's SetUpData clears the mark again once the
  // bubble is freed.
  if (plays) view->SetWatchingAdsBubble(true);
}

// The buttons belong to the item now shown, so they are hidden only if that is still the freed
// bubble. The view is refreshed either way.
void InfoDetailController::OnEarnReward1(const ItemRecord& bubble) {
  if (bubble == iid) HideAllButtons();
  StartRoutine(DelayEarnReward(bubble));
}

// Takes the record by value: the routine outlives the call that started it, and a reference could
// dangle after the wait.
Routine InfoDetailController::DelayEarnReward(ItemRecord bubble) {
  co_await Seconds(kFreeingSeconds);
  // Looked up after the wait, since the item may have gone in the meantime.
  IItem* view = ViewOf(bubble);
  if (!view) co_return;
  // A full setup, not just a refresh: it also drops the watching mark and rebuilds the view as a
  // free item.
  view->SetUpData(bubble);
  ReSetUpData(bubble);
  GamePlayState::Instance().CheckTaskNotification();
  Send(RuxMessageType::OnItemOnBoardChange);
}

void InfoDetailController::OnBtnSpeedAdsClick() {
  if (!ViewOf(iid)) return;
  // Carries the result from the grant to the presentation, which run separately. It starts at 0,
  // so a grant that changes nothing leads to a mere refresh.
  const auto progress = std::make_shared<float>(0);
  Ads().WatchVideo({.placement = kRechargeAd,
                    .grant = [progress, record = iid, item = idb] { *progress = SkipRecharge(record, *item); },
                    .asker = this,
                    .present = [this, progress, record = iid] { OnEarnReward(record, *progress); }});
}

void InfoDetailController::OnEarnReward(const ItemRecord& generator, float progress) {
  IItem* view = ViewOf(generator);
  if (!view) return;
  if (progress < 1) return ReSetUpData(generator);
  view->DoAddTimeAnimation(progress);
  // The time animation plays on the generator itself, but the buttons are left alone if the bar
  // has moved on to another item.
  if (generator != iid) return;
  btnRechargeOrSpeedUp->SetActive(false);
  btnRechargeAds->SetActive(false);
}

void InfoDetailController::OnClickUnlockLuckyGift() {
  IItem* view = ViewOf(iid);
  if (!view) return;
  // Stays empty when the bubble has left the board by the end of the video, and then nothing is
  // presented.
  const auto gift = std::make_shared<std::optional<KeyValue>>();
  const auto grant = [gift, bubble = iid] {
    if (!IsOnBoard(bubble)) return;
    ItemController::ForgetBubble(bubble->ID);
    *gift = OpenLuckyGift(bubble, kOddsForVideo);
  };
  const auto present = [this, gift, bubble = iid] {
    if (*gift) OnEarnLuckyGift(bubble, **gift);
  };
  if (Ads().WatchVideo({.placement = kLuckyGiftAd, .grant = grant, .asker = this, .present = present}))
    view->SetWatchingAdsBubble(true);
}

// Paid with gems, it leaves the day's videos and their cooldown as they were.
void InfoDetailController::OpenLuckyGiftForGems() {
  // A copy, because OnEarnLuckyGift takes a reference and resets the bar before it is done.
  const ItemRecord bubble = iid;
  OnEarnLuckyGift(bubble, OpenLuckyGift(bubble, kOddsForGems));
}

void InfoDetailController::OnEarnLuckyGift(const ItemRecord& bubble, KeyValue gift) {
  StartRoutine(PresentLuckyGift(rewardPanelTemplate, std::move(gift)));
  // The record is already out of the game data; this takes the picture off the board, if there
  // still is one.
  if (IItem* view = ViewOf(bubble)) view->OnRemove();
  BoardController->OnDeselectCurrentItem();
  BoardController->CurrentSelectedItem = nullptr;
  SetUpData(nullptr);
  BoardController->CheckSubTypeDrop();
}

}  // namespace tavora
