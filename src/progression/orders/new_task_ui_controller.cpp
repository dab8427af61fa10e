/*
 * Keeps the strip of cards in step with the open orders and sorted by readiness. SetUpData
 * subscribes to the board's messages and builds the main cards; the daily ones follow through
 * CheckFinishAllTask and ResetCurrentDailyTasks. From then on a board change refreshes and sorts
 * the cards again, until the message about leaving ends the subscription.
 */
#include "progression/orders/new_task_ui_controller.h"

#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/orders/dailytask_ui_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

constexpr RuxMessageType kHeard[] = {RuxMessageType::OnItemOnBoardChange, RuxMessageType::OnBackToMergeScene};

}  // namespace

void NewTaskUIController::SetUpData() {
  // Set before the closing call below, which reaches ResetCurrentDailyTasks, and that does nothing
  // until this is true.
  built = true;
  for (const RuxMessageType type : kHeard) MessageManager::Instance().AddSubcriber(type, *this);
  for (const GameTask& task : Store().ListGameCurrentTasks) {
    auto& card = Instantiate<NewTaskUIItemController>(pfTaskItem, *TaskContainer);
    card.SetUpData(task);
    taskItemControllers.push_back(card);
  }
  CheckFinishAllTask();
}

void NewTaskUIController::Handle(const Message& message) {
  if (message.type == RuxMessageType::OnItemOnBoardChange) CheckCanCompleteTask();
  if (message.type == RuxMessageType::OnBackToMergeScene) RemoveSubcriber();
}

void NewTaskUIController::RemoveSubcriber() {
  for (const RuxMessageType type : kHeard) MessageManager::Instance().RemoveSubcriber(type, *this);
}

void NewTaskUIController::CheckCanCompleteTask() {
  // Scores must be fresh before the sort reads them. Cards with scores 1, 102 and 0 end up as 102,
  // 1, 0, and equal ones keep their places.
  for (const auto& card : taskItemControllers) card->CheckCanCompleteTask();
  std::ranges::stable_sort(taskItemControllers, std::greater{}, [](const auto& card) { return card->Score; });
  // Moving the cards to the end one after another leaves the nodes in the same order as the list.
  for (const auto& card : taskItemControllers) card->GetNode().SetAsLastSibling();
}

// Daily orders draw on few customers, so one who already waits at another card gives way to the next.
void NewTaskUIController::InitDailyTaskItem(const DailyOrder& kv) {
  auto& card = Instantiate<DailytaskUIController>(pfDailyTaskItem, *TaskContainer);
  card.SetUpData(kv);
  // The new card joins the list only after seating, so its own customer does not count as taken.
  std::vector<std::string> seated;
  for (const auto& other : taskItemControllers) seated.push_back(other->Customer());
  card.SeatCustomerApartFrom(seated);
  taskItemControllers.push_back(card);
}

void NewTaskUIController::CheckFinishAllTask() {
  BtnFinishAll->SetActive(AreLevelOrdersDone());
  ResetCurrentDailyTasks();
}

void NewTaskUIController::ResetCurrentDailyTasks() {
  if (!built) return;
  const auto& entries = Store().GetGameData().ListCurrentDailyTasks;
  // Loops over a copy, because Remove erases from the list itself.
  for (const auto& card : std::vector(taskItemControllers)) {
    auto* daily = dynamic_cast<DailytaskUIController*>(card.Get());
    if (daily && !Contains(entries, daily->kv)) Remove(*daily);
  }
  // Runs after the stale cards are gone: this lookup goes by id alone, so an old card would block
  // a new entry for the same order.
  for (const DailyOrder& entry : entries)
    if (!GetNewTaskUIItemController(entry.Key)) InitDailyTaskItem(entry);
  CheckCanCompleteTask();
}

NewTaskUIItemController* NewTaskUIController::GetNewTaskUIItemController(const std::string& ID) const {
  for (const auto& card : taskItemControllers)
    if (card->gameTask.TaskID == ID) return card.Get();
  return nullptr;
}

void NewTaskUIController::CheckSaleItem() {
  for (const auto& card : taskItemControllers) card->CheckSaleItem();
}

void NewTaskUIController::OnBtnFinishAllTaskCick() { FindInScenes<TopBarController>(true)->OnClickLevelBtn(); }

void NewTaskUIController::Remove(NewTaskUIItemController& card) {
  std::erase(taskItemControllers, Ref(card));
  card.GetNode().Destroy();
}

}  // namespace tavora
