/*
 * Drives the card of a timed order from its saved entry until the order is served or runs out.
 * Timer ticks work out the remaining time afresh from that entry and end the order at zero. Both
 * endings meet in Replace, which takes the card off the strip and then has the manager renew the
 * entry.
 */
#include "progression/orders/dailytask_ui_controller.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/tutorial_start.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_tasks_manager.h"
#include "progression/orders/new_task_ui_controller.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

constexpr double kImpatientSeconds = 30;

DailyTasksManager& Daily() { return DailyTasksManager::Instance(); }

}  // namespace

void DailytaskUIController::SetUpData(const DailyOrder& entry) {
  kv = entry;
  // The id must still be in the pool, because the lookup's result is dereferenced unchecked.
  DailyGameTask = *Daily().GetDailyGameTaskData(kv.Key);
  NewTaskUIItemController::SetUpData(DailyGameTask.GameTask);
  ShowTimeLeft(Daily().SecondsLeft(kv));
}

void DailytaskUIController::Start() { GlobalTimer::Instance().SubcribeITimer(*this); }

std::string DailytaskUIController::GetSkeletonDataAssetCustomer(int CustomerIndex) const {
  return ResourceHelper::Instance().GetSkeletonDataAssetCustomerDaily(CustomerIndex);
}

void DailytaskUIController::CheckCanCompleteTask() {
  NewTaskUIItemController::CheckCanCompleteTask();
  Clock->SetActive(!isFinish);
}

void DailytaskUIController::ShowTimeLeft(double seconds) {
  txtTimeCountDown->SetText(ToolHelper::GetTextTime(seconds, true));
  // With a limit of 3600 and 900 seconds left, the bar is 0.75 full. The floor of 1 keeps a zero
  // limit from dividing by zero.
  imgProgressTimeCOuntDown->fillAmount =
      Clamp01(1 - static_cast<float>(seconds / std::max(DailyGameTask.TimeLimit, 1)));
  // The latch lets this refresh run once, so that WaitingAnimation's new answer reaches the
  // customer. A card that is ready stays happy.
  if (seconds < kImpatientSeconds && !std::exchange(unHappy, true)) CheckCanCompleteTask();
}

void DailytaskUIController::OnTick() {
  if (GetNode().BeingDestroyed()) return;
  const double seconds = Daily().SecondsLeft(kv);
  ShowTimeLeft(seconds);
  if (seconds <= 0) Replace(false);
}

// The card goes first: its replacement may be the same order, assigned within the same second.
void DailytaskUIController::Replace(bool wasServed) {
  Strip().Remove(*this);
  Daily().ResetDailyTask1Type(kv, wasServed);
}

void DailytaskUIController::DoFinish() {
  if (GetNode().BeingDestroyed() || !BeginServing()) return;
  // Items and reward come before Replace, because the reward flies from this card's button.
  Store().TakeItemsFromBoard(gameTask.CompleteCondition);
  UIController::Instance().SpawnTaskReward(gameTask, BtnFinish.Get());
  Send(RuxMessageType::OnDataChange);
  Replace(true);
  APIController::Instance().TrackTask(gameTask.TaskID, TaskQuestStatus::done);
  Store().SaveData(false);
}

void DailytaskUIController::OnBtnInfoClick() { Instantiate(infoDailyTask); }

void InfoDailyTaskController::OnHide() {
  if (ClosePopup(GetNode())) StartTutorialOnce("tut_dailyTask_2", Tutorial);
}

}  // namespace tavora
