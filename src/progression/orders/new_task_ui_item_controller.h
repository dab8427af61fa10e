// One order card on the board: its customer, what is asked and what is paid, and the button that serves it.
#pragma once

#include "engine/core/node.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/game_data.h"

namespace tavora {

class DisplayItem;
class NewTaskUIController;
class Skeleton;

class NewTaskUIItemController : public Component {
 public:
  /// Plays "idle" and "happy".
  Ref<Skeleton> SkeletonGraphicCustomer;
  /// The burst "active" when the card becomes ready, and the glow "loop" while it is.
  Ref<Skeleton> SkeletonGraphicActive, SkeletonGraphicLoop;
  /// Entries beyond the slots are still asked for and paid, only not shown.
  std::vector<Ref<DisplayItem>> TaskRequireItems, TaskRewardItems;
  GameTask gameTask;
  AudioClip sfx_task_can_done;
  Ref<Node> BtnFinish, BtnFastFinish, LightEffect;
  /// The sort key: the satisfied entries, plus 100 when all are.
  int Score = 0;
  bool isFinish = false;
  bool IsDailyTask = false;

  void SetUpData(const GameTask& task);
  virtual void CheckCanCompleteTask();
  void OnBtnFinishClick();
  /// Takes the items, pays, saves and removes the card.
  virtual void DoFinish();
  /// The developer's finish, which takes no items.
  void OnBtnFastFinishClick();
  void SetEventPass();
  int GetTotalTicket() const;
  /// The tickets that one asked item is worth.
  static int GetX(const std::string& id);
  void CheckSaleItem();
  bool IsCompleteTask() const;
  /// Seats the card's own customer, or, when another card shows that one, the next who is not in `taken`.
  void SeatCustomerApartFrom(const std::vector<std::string>& taken);
  const std::string& Customer() const;

 protected:
  virtual std::string GetSkeletonDataAssetCustomer(int CustomerIndex) const;
  virtual void ResetPositionSkeletonGraphicCustomer(int CustomerIndex);
  /// What the customer plays while waiting.
  virtual const char* WaitingAnimation() const { return "idle"; }
  NewTaskUIController& Strip() const;
  /// True, once, while the board holds the order; it then counts the order's tickets, mission and guide step.
  bool BeginServing();

 private:
  Routine FinishSoon();
  void PayAndLeave();
  void ShowRewards();
  void ShowReady();

  /// The ready sound has played, or the card was ready from the start.
  bool PreCheckFinish = false;
  /// The ready animations are running.
  bool isDone = false;
  bool served = false;
};

}  // namespace tavora
