/*
 * Builds one row for each current order and leads from a row to its furniture or its detail panel.
 * The panel creates the rows and keeps references to them, while each row holds its own copy of
 * the task and reaches the panel through its parents to close it. No row pays anything; finishing
 * only opens the detail.
 */
#include "progression/orders/task_panel_controller.h"

#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

constexpr int kTaskTypeListedFirst = 4;

}  // namespace

void TaskPanelController::SetUpData() {
  taskItemControllers.clear();
  for (const GameTask& task : Store().ListGameCurrentTasks) {
    auto& row = Instantiate<TaskItemController>(pfTaskItem, *TaskContent);
    row.SetUpData(task);
    taskItemControllers.push_back(row);
    // Runs after the row has placed itself, and the last row moved stands first. With A
    // completable, B of this type and C completable, the screen goes A, then B A, then C B A,
    // while taskItemControllers stays A, B, C.
    if (task.TaskType == kTaskTypeListedFirst) row.GetNode().SetAsFirstSibling();
  }
  goEmpty->SetActive(taskItemControllers.empty());
  TaskContent->anchoredPosition = Vec2{0};
  if (Store().IsCompleteTask("1_4_1")) StartTutorialOnce("12000000", tutorial12000000Template);
}

void TaskPanelController::OnHide() {
  // The restaurant's task button raised the flag for this panel.
  if (ClosePopup(GetNode(), kSlowCloseSeconds)) Store().showPopup = false;
}

// Searches in the order of the tasks, not of the screen, and answers null for an order without a
// row.
TaskItemController* TaskPanelController::GetTaskItemController(const std::string& TaskID) const {
  for (const auto& row : taskItemControllers)
    if (row->gameTask.TaskID == TaskID) return row.Get();
  return nullptr;
}

void TaskItemController::SetUpData(const GameTask& task) {
  // Stored first, because IsCompleteTask below reads it.
  gameTask = task;
  taskTitle->SetKey(task.TaskID + "_title");
  goType1->SetActive(!task.IsLevelTask());
  goType4_5->SetActive(task.IsLevelTask());
  if (task.IsLevelTask())
    txtTaskDes->SetText(RequiredLevel(task));
  else
    AddConditionCards(task, pfItem, *Content);
  // A level task needs only the level: one that requires level 5 is completable at 5 and above,
  // not at 4.
  const bool completable = task.IsLevelTask() ? Store().Level() >= RequiredLevel(task) : IsCompleteTask();
  BtnFinish->SetActive(completable);
  BtnGo->SetActive(!completable);
  if (completable) GetNode().SetAsFirstSibling();
}

bool TaskItemController::IsCompleteTask() const { return Store().IsCompleteTask(gameTask.TaskID); }

void TaskItemController::CloseList() { GetNode().GetInParents<TaskPanelController>()->OnHide(); }

void TaskItemController::OnBtnFinishClick() {
  // Disabled at once, since the list takes a while to close and another tap would ask for the
  // detail again.
  BtnFinish->interactable = false;
  AudioController::Instance().PlaySfx(sfx_task_complete);
  CloseList();
  DecorationDataController::Instance().ShowTaskDetail(gameTask);
}

void TaskItemController::OnBtnGoClick() {
  DecorationDataController::Instance().FocusTask(gameTask);
  CloseList();
}

}  // namespace tavora
