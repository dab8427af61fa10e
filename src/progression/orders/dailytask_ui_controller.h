// The card of a daily order, which counts down, and the popup that explains it.
#pragma once

#include "engine/core/template.h"
#include "foundation/core/global_timer.h"
#include "progression/orders/new_task_ui_item_controller.h"

namespace tavora {

class Image;
class Text;

class DailytaskUIController : public NewTaskUIItemController, public ITimer {
 public:
  /// Shown while the order is not ready.
  Ref<Node> Clock;
  Ref<Text> txtTimeCountDown;
  /// The share of the time that has passed.
  Ref<Image> imgProgressTimeCOuntDown;
  Template infoDailyTask;
  tavora::DailyGameTask DailyGameTask;
  /// The saved entry: the order's id and the stamp of its assignment.
  DailyOrder kv;

  void SetUpData(const DailyOrder& entry);
  void CheckCanCompleteTask() override;
  void DoFinish() override;
  void OnTick() override;
  /// An hourglass does not shorten an order.
  void OnAddTime(int) override {}
  void OnBtnInfoClick();

 private:
  void Start() override;
  std::string GetSkeletonDataAssetCustomer(int CustomerIndex) const override;
  const char* WaitingAnimation() const override { return unHappy ? "frustrating" : "idle"; }
  void ShowTimeLeft(double seconds);
  void Replace(bool wasServed);

  bool unHappy = false;
};

class InfoDailyTaskController : public Component {
 public:
  /// Starts at the first close.
  Template Tutorial;

  void OnHide();
};

}  // namespace tavora
