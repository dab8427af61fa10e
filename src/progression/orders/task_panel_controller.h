// The list of the level's open orders, and its rows.
#pragma once

#include "engine/core/template.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/game_tables.h"

namespace tavora {

class Text;

class TaskItemController : public Component {
 public:
  Ref<Text> taskTitle;
  /// The level that a level task waits for.
  Ref<Text> txtTaskDes;
  Template pfItem;
  Ref<Node> BtnFinish, BtnGo;
  /// The look of an order for items, and of a level task.
  Ref<Node> goType1, goType4_5;
  Ref<Node> Content;
  GameTask gameTask;
  AudioClip sfx_task_complete;

  void SetUpData(const GameTask& task);
  bool IsCompleteTask() const;
  /// Leads to the order's detail in the restaurant.
  void OnBtnFinishClick();
  /// Leads to the order's furniture.
  void OnBtnGoClick();

 private:
  void CloseList();
};

/// Built once, when it starts.
class TaskPanelController : public Component {
 public:
  Template pfTaskItem;
  Ref<Node> TaskContent;
  /// Shown instead of rows while no order is open.
  Ref<Node> goEmpty;
  std::vector<Ref<TaskItemController>> taskItemControllers;
  Template tutorial12000000Template;

  void SetUpData();
  void OnHide();
  TaskItemController* GetTaskItemController(const std::string& TaskID) const;

 private:
  void Start() override { SetUpData(); }
};

}  // namespace tavora
