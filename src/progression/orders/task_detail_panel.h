// One order in full, from which it can be served in the restaurant. Unlike a card on the board, it pays level tasks
// too.
#pragma once

#include "engine/core/template.h"
#include "foundation/data/game_tables.h"

namespace tavora {

class Text;

class TaskDetailPanel : public Component {
 public:
  Ref<Text> taskTitle;
  /// The level that a level task waits for.
  Ref<Text> unlockDescription;
  Ref<Node> claimBtn, playBtn, closeBtn, levelCondition;
  Template itemRewardTemplate, itemConditionTemplate, itemPropTemplate;
  Template tutorial0_1_1_1Template;
  Template removeAdsPopUpTemplate;
  Ref<Node> conditions, rewards;
  /// Where rewarded items fly.
  Ref<Node> itemInQueuePosition;
  GameTask task;

  static void Spawn(const Template& recipe, const GameTask& task);
  void Init(const GameTask& shown) { task = shown; }
  void OnClickClaim();
  void OnClickPlay();
  void OnClickClose();

 private:
  void Start() override;
  Routine DelayClaimReward();
  void CompleteOrder();
  void PayAndFly(const KeyValue& reward, Vec2 from);
  void FollowUp();
};

inline constexpr const char* kTaskDetailAddress = "Popups/TaskDetailPanel";

}  // namespace tavora
