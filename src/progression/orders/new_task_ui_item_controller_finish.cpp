/*
 * Takes an order card from the tap on its button to its payout. The tap passes through an
 * interstitial to DoFinish, which waits briefly before BeginServing checks the board and marks the
 * card as served. Then the store finishes the order, and PayAndLeave pays, removes the card and
 * saves.
 */
#include "board/items/item_data_base.h"
#include "economy/ads/ads_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/new_task_ui_item_controller.h"
#include "progression/orders/order_rules.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

constexpr float kFinishDelay = 0.1f;
constexpr float kTicketsPerRarity = 0.5f;

// The steps are numbered in their own order, not by id: 0_3_2 comes before 0_3_1. Orders not
// listed log nothing.
constexpr std::pair<std::string_view, const char*> kGuideSteps[] = {
    {"0_1_1", "5_order_level1"},     {"0_2_1", "9_1storder_level2"},  {"0_2_2", "10_2ndorder_level2"},
    {"0_3_2", "14_1storder_level3"}, {"0_3_1", "15_2ndorder_level3"}, {"0_3_3", "16_3rdorder_level3"},
    {"0_3_4", "17_4thorder_level3"},
};

void LogGuideStep(const std::string& taskID) {
  for (const auto& [id, step] : kGuideSteps)
    if (id == taskID) FirebaseServiceController::Instance().LogUserGuideByStep(step);
}

}  // namespace

void NewTaskUIItemController::OnBtnFinishClick() {
  if (served) return;
  // The card may be gone when the interstitial ends, so the callback holds a Ref and tests it.
  Ads().AfterInterstitial(&AdsController::currentToMapCount, "ClickFinish", [card = Ref(this)] {
    if (card) card->DoFinish();
  });
}

// Everything that an order earns is counted here, in the frame of its save, so that neither a second tap nor a kill
// during the interstitial can count it twice.
bool NewTaskUIItemController::BeginServing() {
  // Checked again here because the board can change after the tap. A refusal leaves `served`
  // unset, so the player can try again.
  if (served || Contains(SatisfiedConditions(gameTask), false)) return false;
  served = true;
  SetEventPass();
  CountMission(Mission::FinishOrder);
  LogGuideStep(gameTask.TaskID);
  PlaySound("sfx_order_done");
  return true;
}

void NewTaskUIItemController::DoFinish() { StartRoutine(FinishSoon()); }

Routine NewTaskUIItemController::FinishSoon() {
  co_await RealSeconds(kFinishDelay);
  // Two quick taps can leave two of these routines waiting; the first to pass marks the card and
  // the second stops here.
  if (!BeginServing()) co_return;
  Store().OnFinishTask(gameTask);
  PayAndLeave();
}

void NewTaskUIItemController::OnBtnFastFinishClick() {
  // Sets the mark itself instead of calling BeginServing, which would demand the items. Tickets,
  // guide step and sound are therefore skipped.
  if (std::exchange(served, true)) return;
  CountMission(Mission::FinishOrder);
  Store().OnFastFinishTask(gameTask);
  PayAndLeave();
}

void NewTaskUIItemController::PayAndLeave() {
  // Both rewards start from the button, so they are spawned before the card is removed.
  UIController::Instance().SpawnTaskReward(gameTask, BtnFinish.Get());
  UIController::Instance().SpawnRewardExp(*BtnFinish, true);
  Send(RuxMessageType::OnDataChange);
  Strip().Remove(*this);
  Strip().CheckFinishAllTask();
  Store().SaveData(false);
  APIController::Instance().TrackTask(gameTask.TaskID, TaskQuestStatus::done);
}

void NewTaskUIItemController::SetEventPass() { event_pass::AwardTickets(GetTotalTicket(), BtnFinish->Center()); }

int NewTaskUIItemController::GetX(const std::string& id) {
  const ItemDataBase* item = Store().GetItemDataBase(id);
  const KeyValueMaxLevel* chain = item ? Store().GetInfoMaxLevel(item->ItemTypeID) : nullptr;
  if (!chain) return 0;
  // The chain's value lists its items separated by commas. Level 8 with rarity 4 in a chain of
  // eight gives 8 * 4 / 8 * 0.5 = 2 tickets.
  const auto length = static_cast<float>(Split(chain->Value, ',').size());
  return Utils::Saturated(static_cast<float>(item->ItemLevel) * static_cast<float>(item->Rarity) / length *
                          kTicketsPerRarity);
}

int NewTaskUIItemController::GetTotalTicket() const {
  double total = 0;
  // Counts an entry once, however many of the item it asks for. An order is worth at least one
  // ticket.
  for (const KeyValue& condition : gameTask.CompleteCondition) total += GetX(condition.Key);
  return std::max(Utils::Saturated(total), 1);
}

}  // namespace tavora
