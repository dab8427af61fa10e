// Everything that is drawn over or around a board item's icon. It holds no game state.
#pragma once

#include <array>
#include <optional>

#include "board/items/item_effect.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"

namespace tavora {

class Image;

class EffectItemController : public Component {
 public:
  static constexpr Vec2 kClockRest{50, 50};
  /// How long a burst, and a word of refusal, are shown.
  static constexpr float kBurstSeconds = 0.5f, kNoticeSeconds = 1.2f;

  Ref<Node> goMax, Selecting, Clock, CanOpenChest, goTaskComplete, goDailyTaskComplete;
  Ref<Image> ClockMask;
  /// Has the states "Default", "ItemBubble", "ItemTouchIdle" and "ItemMergeOn".
  Ref<Animator> animator;

  // Effects.
  void SetActiveItemEff(ITEM_EFFECT effect, bool active);
  /// Replaces an earlier delayed change of the same effect.
  void SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float Time);
  /// Shows the effect from its beginning, and hides it after `seconds`.
  void Flash(ITEM_EFFECT effect, float seconds);
  bool IsShown(ITEM_EFFECT effect) const { return static_cast<bool>(ItemsEffect.at(static_cast<size_t>(effect))); }
  /// Leaves the two notices to their own timers.
  void HideAllEffect();
  /// Ends everything at once, for a view that goes back to the pool.
  void Clear();

  // The recharge clock, which empties as `percent` goes from 0 to 1.
  void ShowClock(float percent, bool showEffect);
  void HideClock();

  // Marks.
  void SetEnableCanOpenChest(bool active, int UnlockStart);
  void SetActiveCanOpenChest(bool active) { CanOpenChest->SetActive(active); }
  void SetActiveMax(bool active) { goMax->SetActive(active); }
  void SetActiveSelecting(bool active) { Selecting->SetActive(active); }
  void SetActiveTaskComplete(bool active) { goTaskComplete->SetActive(active); }
  void SetActiveDailyTaskComplete(bool active) { goDailyTaskComplete->SetActive(active); }
  bool TaskRequired() const { return goTaskComplete->ActiveSelf(); }
  bool DailyGameTaskRequired() const { return goDailyTaskComplete->ActiveSelf(); }

  // Motion.
  void DOSpawnAnimation();
  void DOSelectAnimation(bool irgnoreDOKill);
  void PlayAnimationDefault() { PlayAnimation("Default"); }
  void PlayAnimationItemBubble() { PlayAnimation("ItemBubble"); }
  void PlayAnimationItemTouchIdle() { PlayAnimation("ItemTouchIdle"); }
  void PlayAnimationItemMergeOn() { PlayAnimation("ItemMergeOn"); }

  // An icon that is a skeleton instead of a picture.
  /// False when the id has none.
  bool SpawnSkeletonGraphic(const std::string& ID);
  void RemoveSkeletonGraphic();
  void SkeletonGraphicPlayAnimation(int Status);

 private:
  Routine SetActiveItemEffAfter(ITEM_EFFECT effect, bool active, float seconds);
  void PlayAnimation(std::string_view state);
  void AnimateClock(float percent);
  void FinishClockAnimation(bool full);
  void RestClock();

  std::array<Ref<Node>, kItemEffectCount> ItemsEffect;
  std::array<RoutineHandle, kItemEffectCount> delayedChanges;
  Ref<Skeleton> SkeletonGraphic;
  int SkeletonGraphicStatus = 0;
  /// The clock's flourish runs; no effect comes or goes meanwhile.
  bool ignoreChangeClock = false;
  /// What was asked of each effect during the flourish. It is done afterwards, or a notice would stay for ever.
  std::array<std::optional<bool>, kItemEffectCount> waitingChanges;
};

}  // namespace tavora
