/*
 * Fills an order card and keeps its ready state in step with the board. SetUpData copies the
 * order, fills the slots and seats a customer, then CheckCanCompleteTask derives the score, the
 * button and the customer's mood, and is run again whenever the strip refreshes. Virtual methods
 * let a derived card choose other customers and another waiting animation.
 */
#include "progression/orders/new_task_ui_item_controller.h"

#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/ui/display_item.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

// Lifts a ready card above the unready ones, as long as no order has more than 100 conditions.
constexpr int kReadyScore = 100;
constexpr float kScrollHomeSeconds = 0.3f;
constexpr Vec2 kCustomerPosition{0, -251};
// Every main order is one of its level's required orders, and fills one step of the level bar.
constexpr int kLevelStepsPerOrder = 1;

void ShowReward(DisplayItem& slot, const std::string& icon, const std::string& id, const std::string& count) {
  slot.GetNode().Parent()->SetActive(true);
  slot.SetUpData(icon, id, count, false);
}

}  // namespace

NewTaskUIController& NewTaskUIItemController::Strip() const {
  return *Ref(GetNode().GetInParents<NewTaskUIController>());
}

void NewTaskUIItemController::SetUpData(const GameTask& task) {
  gameTask = task;
  if (BtnFastFinish) BtnFastFinish->SetActive(!IsDailyTask && Prefs().GetString("IsCheatActive", "false") == "true");
  for (size_t i = 0; i < TaskRequireItems.size(); ++i) {
    TaskRequireItems[i]->GetNode().SetActive(i < task.CompleteCondition.size());
    if (i >= task.CompleteCondition.size()) continue;
    const auto& [id, count] = task.CompleteCondition[i];
    TaskRequireItems[i]->SetUpData("icon_" + id, id, "x" + count, false, count != "1", false);
  }
  ShowRewards();
  SeatCustomerApartFrom({});
  // Must precede the check below: a card that is ready as it is built then shows its animations
  // without the sound.
  PreCheckFinish = !Contains(SatisfiedConditions(task), false);
  CheckCanCompleteTask();
}

void NewTaskUIItemController::ShowRewards() {
  for (const auto& slot : TaskRewardItems) slot->GetNode().Parent()->SetActive(false);
  // The last slot is held back for the level step, so there must be at least one slot. With four
  // slots and five rewards, three are shown and the step takes the fourth.
  const size_t shown = std::min(gameTask.Rewards.size(), TaskRewardItems.size() - 1);
  for (size_t i = 0; i < shown; ++i) {
    const ShownReward reward = ShownRewardOf(gameTask.Rewards[i]);
    ShowReward(*TaskRewardItems[i], "icon_" + reward.key, reward.key, std::to_string(reward.amount));
  }
  if (!IsDailyTask) ShowReward(*TaskRewardItems[shown], "icon_Exp", "icon_Exp", std::to_string(kLevelStepsPerOrder));
}

void NewTaskUIItemController::SeatCustomerApartFrom(const std::vector<std::string>& taken) {
  // Beyond this many, the lists of customers repeat.
  constexpr int kMostTries = 12;
  // The start is the number after the id's last underscore plus the level: "0_2_3" at level 4
  // gives 7. A tail that is no number counts as 0, and adding in floating point avoids integer
  // overflow.
  const int own =
      Utils::Saturated(1.0 * ParseNumber<int>(Split(gameTask.TaskID, '_').back()).value_or(0) + Store().Level());
  int index = own;
  while (index - own < kMostTries && Contains(taken, GetSkeletonDataAssetCustomer(index))) ++index;
  // When all the tries are taken, the card keeps its own customer, even though another card shows
  // the same one.
  if (index - own == kMostTries) index = own;
  SkeletonGraphicCustomer->SetSkin(GetSkeletonDataAssetCustomer(index));
  ResetPositionSkeletonGraphicCustomer(index);
}

// The skin's name identifies a customer when cards are compared.
const std::string& NewTaskUIItemController::Customer() const { return SkeletonGraphicCustomer->Skin(); }

std::string NewTaskUIItemController::GetSkeletonDataAssetCustomer(int CustomerIndex) const {
  return ResourceHelper::Instance().GetSkeletonDataAssetCustomer(CustomerIndex);
}

// The pass's customer shares the others' rig, so she needs no place of her own.
void NewTaskUIItemController::ResetPositionSkeletonGraphicCustomer(int /*CustomerIndex*/) {
  SkeletonGraphicCustomer->GetNode().anchoredPosition = kCustomerPosition;
}

void NewTaskUIItemController::CheckCanCompleteTask() {
  const std::vector<bool> satisfied = SatisfiedConditions(gameTask);
  for (size_t i = 0; i < std::min(satisfied.size(), TaskRequireItems.size()); ++i)
    TaskRequireItems[i]->SetActiveSub(satisfied[i]);
  // Looks at all conditions, including those without a slot. An order without conditions counts as
  // ready.
  isFinish = !Contains(satisfied, false);
  // Two of three conditions met score 2; all three score 103.
  Score = static_cast<int>(std::ranges::count(satisfied, true)) + (isFinish ? kReadyScore : 0);
  BtnFinish->SetActive(isFinish);
  LightEffect->SetActive(isFinish);
  const char* mood = isFinish ? "happy" : WaitingAnimation();
  // Refreshes come often, and setting the same mood again would restart its animation.
  if (!SkeletonGraphicCustomer->IsPlaying(mood)) SkeletonGraphicCustomer->SetAnimation(mood, true);
  // Fires on the change from not ready to ready, and again if the card loses its items and regains
  // them.
  if (!std::exchange(isDone, isFinish) && isFinish) ShowReady();
}

void NewTaskUIItemController::ShowReady() {
  SkeletonGraphicActive->SetAnimation("active", false);
  SkeletonGraphicLoop->SetAnimation("loop", true);
  Node& container = *GetNode().Parent();
  // The strip sorts ready cards to the front, so scrolling home brings them into view.
  tween::To(container, container.anchoredPosition.x, 0, kScrollHomeSeconds);
  ReportReadyOnce(gameTask.TaskID);
  if (!std::exchange(PreCheckFinish, true)) AudioController::Instance().PlaySfx(sfx_task_can_done);
}

void NewTaskUIItemController::CheckSaleItem() {
  for (const auto& slot : TaskRequireItems) slot->CheckSaleItem();
}

bool NewTaskUIItemController::IsCompleteTask() const { return Store().IsCompleteTask(gameTask.TaskID); }

}  // namespace tavora
