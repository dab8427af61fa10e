/*
 * Shows one order with its conditions and rewards, and pays it when the player claims. Spawn hands
 * the task over before Start builds the cards and picks the buttons. A claim runs
 * DelayClaimReward, which books the order through CompleteOrder, waits for the flights, announces
 * the change, sets a furniture skin if the order names one, closes the panel and ends in FollowUp.
 * Booking and saving are done before the first wait, so the animations only show what is already
 * stored.
 */
#include "progression/orders/task_detail_panel.h"

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "board/items/item_ids.h"
#include "economy/ads/ads_controller.h"
#include "economy/offers/remove_ads.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/automatic_offers.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/tutorial_start.h"
#include "foundation/ui/ui_controller.h"
#include "platform/analytics.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

constexpr float kFlightSeconds = 1;
constexpr int kEarlyCharges = 2;

// The first orders leave the first generator with just enough for the next step.
void SetEarlyGeneratorCharges(const std::string& taskID) {
  if (taskID != "0_1_1" && taskID != "0_1_2" && taskID != "0_1_3") return;
  const ItemRecord generator = Store().GetRandomIngameItemData(item_id::kFridge);
  if (!generator) return;
  // Overwrites the charges instead of adding to them: a generator holding 5 drops to 2, and an
  // empty one rises to 2.
  generator->Stack = 1;
  generator->CurrentItemCandrop = kEarlyCharges;
}

}  // namespace

// Start reads the task, so Init has to come before it.
void TaskDetailPanel::Spawn(const Template& recipe, const GameTask& task) {
  Instantiate<TaskDetailPanel>(recipe).Init(task);
}

void TaskDetailPanel::Start() {
  const bool completable = Store().IsCompleteTask(task.TaskID);
  taskTitle->SetKey(task.TaskID + "_title");
  claimBtn->SetActive(completable);
  playBtn->SetActive(!completable);
  closeBtn->SetActive(!completable);
  levelCondition->SetActive(task.IsLevelTask());
  if (task.IsLevelTask())
    unlockDescription->SetText(RequiredLevel(task));
  else
    AddConditionCards(task, itemConditionTemplate, *conditions);
  // CompleteOrder takes child i as the card of reward i, so this container must hold the reward
  // cards alone and in the order of the rewards.
  AddRewardCards(task.Rewards, itemRewardTemplate, *rewards);
  rewards->Parent()->SetActive(!task.Rewards.empty());
  if (task.TaskID == "0_1_1") StartTutorialOnce("0_1_1_1", tutorial0_1_1_1Template);
}

void TaskDetailPanel::OnClickClaim() {
  if (!claimBtn->Get<Button>()->Interactable()) return;
  // Locked before the routine starts, so that a second tap during the flights does not claim
  // again.
  claimBtn->Get<Button>()->SetInteractable(false);
  // A second detail of the same order may have claimed it meanwhile.
  if (!Store().IsCompleteTask(task.TaskID)) return OnClickClose();
  StartRoutine(DelayClaimReward());
}

void TaskDetailPanel::CompleteOrder() {
  Store().OnFinishTask(task);
  Service<Analytics>().SetUserProperty("task_played", task.TaskID);
  SetEarlyGeneratorCharges(task.TaskID);
  CountMission(Mission::FinishOrder);
  for (int i = 0; i < std::ssize(task.Rewards); ++i) PayAndFly(task.Rewards[i], rewards->Child(i).Center());
  // As on the board: the served order fills a step of the level, which a level task with nothing to pay shows alone.
  PlaySound("sfx_order_done");
  UIController::Instance().SpawnRewardExp(*claimBtn, true);
  // Comes after the rewards and the generator's new charges, so that one save covers them all.
  Store().SaveData(false);
}

Routine TaskDetailPanel::DelayClaimReward() {
  CompleteOrder();
  co_await RealSeconds(kFlightSeconds);
  Send(RuxMessageType::OnDataChange);
  if (const FurnitureName furniture(task.FunitureID); furniture.id && furniture.skin)
    DecorationDataController::Instance().SetDecorationSkin(*furniture.id, *furniture.skin, true);
  OnClickClose();
  FollowUp();
}

void TaskDetailPanel::PayAndFly(const KeyValue& reward, Vec2 from) {
  const Payout::Sources sources{"coin_earn_taskReward", "gem_earn_taskReward", ""};
  // Paid before any flight is planned: without a top bar, the early return below costs only the
  // animation.
  PayReward(reward, {.entries = sources, .items = sources});
  auto* bar = FindInScenes<TopBarController>();
  if (!bar) return;
  if (const auto currency = CurrencyOfKey(reward.Key)) return bar->SpawnEarnEffect(*currency, from, CountOf(reward));
  const ItemDataBase* item = Store().GetItemDataBase(reward.Key);
  // An unknown item gives no rounds. Otherwise each piece flies alone: 3 pieces of a currency item
  // worth 10 make three flights of 10, while a plain currency reward has already flown once with
  // its whole count.
  for (int left = item ? CountOf(reward) : 0; left > 0; --left) {
    if (const auto currency = CurrencyOfChain(item->ItemTypeID)) {
      bar->SpawnEarnEffect(*currency, from, ResourceHelper::ValueOf(*item));
      continue;
    }
    ItemProp::Spawn(itemPropTemplate, from, item->ID).FlyStraightTo(itemInQueuePosition->Center());
  }
}

void TaskDetailPanel::FollowUp() {
  // A tutorial goes before the offers: when one starts, the banner is hidden and no offer opens.
  if (StartTutorialAfterOrder(task.TaskID)) return Ads().HideBannerAds();
  AutomaticOffers::Open([this] { return RemoveAdsPopup::ShowIfDue(removeAdsPopUpTemplate); });
}

void TaskDetailPanel::OnClickPlay() {
  PlayFromMainMenu();
  OnClickClose();
}

void TaskDetailPanel::OnClickClose() { ClosePopup(GetNode(), kSlowCloseSeconds); }

}  // namespace tavora
