// The board's strip of order cards, with those closest to done first.
#pragma once

#include "engine/core/template.h"
#include "foundation/core/message.h"
#include "foundation/data/game_data.h"

namespace tavora {

class NewTaskUIItemController;

class NewTaskUIController : public Component, public IMessageHandle {
 public:
  Ref<Node> TaskContainer;
  /// In display order.
  std::vector<Ref<NewTaskUIItemController>> taskItemControllers;
  Template pfTaskItem, pfDailyTaskItem;
  /// Shown once the level's orders are all done.
  Ref<Node> BtnFinishAll;

  /// Builds the cards, once the board stands.
  void SetUpData();
  void Handle(const Message& message) override;
  void CheckCanCompleteTask();
  void RemoveSubcriber();
  void InitDailyTaskItem(const DailyOrder& kv);
  void CheckFinishAllTask();
  /// Makes the daily cards match the saved entries.
  void ResetCurrentDailyTasks();
  NewTaskUIItemController* GetNewTaskUIItemController(const std::string& ID) const;
  void CheckSaleItem();
  /// Opens the level panel, where the level is finished.
  void OnBtnFinishAllTaskCick();
  /// Takes a card off the strip and destroys it.
  void Remove(NewTaskUIItemController& card);

 private:
  bool built = false;
};

}  // namespace tavora
