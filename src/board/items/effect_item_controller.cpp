/*
 * Shows and hides the pooled effects, the clock, the animations and the skeleton of one item view.
 * Effect changes pass through SetActiveItemEff, which keeps one slot per effect; flashes and
 * delayed changes build on it. While the clock's flourish runs, ignoreChangeClock turns these
 * changes into entries of waitingChanges, and FinishClockAnimation applies them. Clear ends all of
 * this, and has to lower that flag before it hides anything.
 */
#include "board/items/effect_item_controller.h"

#include "board/items/ingame_item_data.h"
#include "engine/ui/image.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/smart_pool.h"
#include "foundation/core/tool_helper.h"

namespace tavora {
namespace {

constexpr std::array kSkeletonAnimations{"idle", "lvl1", "lvl2"};

size_t SlotOf(ITEM_EFFECT effect) { return static_cast<size_t>(effect); }

bool IsNotice(ITEM_EFFECT effect) { return effect == ITEM_EFFECT::goFull || effect == ITEM_EFFECT::goRecharging; }

}  // namespace

// The slot holds the spawned node and so also tells whether the effect is shown; a repeated
// request changes nothing. During the flourish the last request for a slot replaces the earlier
// ones, so on followed by off leaves off.
void EffectItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
  const size_t slot = SlotOf(effect);
  if (ignoreChangeClock) {
    waitingChanges.at(slot) = active;
    return;
  }
  if (active == IsShown(effect)) return;
  if (active)
    ItemsEffect[slot] = SmartPool::Instance().Spawn(ResourceHelper::Instance().ItemsEffect.at(slot), GetNode());
  else
    SmartPool::Instance().Despawn(*std::exchange(ItemsEffect[slot], nullptr));
}

// With one handle per effect, a flash of 0.5 s that is repeated after 0.3 s ends at 0.8 s, not at
// 0.5 s.
void EffectItemController::SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float Time) {
  RoutineHandle& delayed = delayedChanges.at(SlotOf(effect));
  delayed.Stop();
  delayed = StartRoutine(SetActiveItemEffAfter(effect, active, Time));
}

Routine EffectItemController::SetActiveItemEffAfter(ITEM_EFFECT effect, bool active, float seconds) {
  co_await Seconds(seconds);
  SetActiveItemEff(effect, active);
}

void EffectItemController::Flash(ITEM_EFFECT effect, float seconds) {
  // Hiding first forces a new spawn, since a request to show an effect that is already shown does
  // nothing.
  SetActiveItemEff(effect, false);
  SetActiveItemEff(effect, true);
  SetDelayActiveItemEff(effect, false, seconds);
}

void EffectItemController::HideAllEffect() {
  HideClock();
  SetActiveTaskComplete(false);
  SetActiveDailyTaskComplete(false);
  SetActiveMax(false);
  SetActiveSelecting(false);
  for (int index = 0; index < kItemEffectCount; ++index)
    if (const auto effect = static_cast<ITEM_EFFECT>(index); !IsNotice(effect)) SetActiveItemEff(effect, false);
}

// Routines stop first, so that no delayed change reaches the view in its next use. RestClock
// lowers the flag; without that, HideAllEffect would only queue its changes. The two notices are
// hidden separately, as HideAllEffect skips them and their timers have just been stopped.
void EffectItemController::Clear() {
  StopAllRoutines();
  tween::Kill(GetNode());
  GetNode().scale = Vec2{1};
  tween::Kill(*Clock);
  RestClock();
  waitingChanges = {};
  HideAllEffect();
  SetActiveItemEff(ITEM_EFFECT::goFull, false);
  SetActiveItemEff(ITEM_EFFECT::goRecharging, false);
  RemoveSkeletonGraphic();
}

// The fill is the part still to wait: 0.25 gives 0.75. Calls during a flourish are dropped, not
// queued.
void EffectItemController::ShowClock(float percent, bool showEffect) {
  if (ignoreChangeClock) return;
  Clock->SetActive(true);
  percent = std::clamp(percent, 0.0f, 1.0f);
  if (showEffect) return AnimateClock(percent);
  ClockMask->fillAmount = 1 - percent;
}

void EffectItemController::HideClock() {
  if (!ignoreChangeClock) Clock->SetActive(false);
}

// The flourish takes 1.3 s, or 1.1 s when full, since a full clock shrinks away at the local
// origin instead of going back to kClockRest first.
void EffectItemController::AnimateClock(float percent) {
  ignoreChangeClock = true;
  const bool full = percent >= 1;
  Node& clock = *Clock;
  Tween flourish = tween::Sequence(clock);
  flourish.Append(tween::LocalMove(clock, Vec2{0}, 0.2f))
      .Append(tween::Scale(clock, 2.8f, 0.3f))
      .Append(tween::Scale(clock, 1.8f, 0.1f))
      .Append(tween::To(clock, ClockMask->fillAmount, 1 - percent, 0.3f));
  if (!full) flourish.Append(tween::LocalMove(clock, kClockRest, 0.2f));
  flourish.Append(tween::Scale(clock, full ? 0.0f : 1.0f, 0.2f));
  flourish.OnComplete([this, full] { FinishClockAnimation(full); });
}

void EffectItemController::FinishClockAnimation(bool full) {
  // Comes first, or HideClock would do nothing and the marker would be queued. The waiting changes
  // are applied last, so a waiting request to hide effCanDrop overrides the one made here.
  RestClock();
  if (full) {
    HideClock();
    SetActiveItemEff(ITEM_EFFECT::effCanDrop, true);
  }
  const auto changes = std::exchange(waitingChanges, {});
  for (size_t slot = 0; slot < changes.size(); ++slot)
    if (changes[slot]) SetActiveItemEff(static_cast<ITEM_EFFECT>(slot), *changes[slot]);
}

void EffectItemController::RestClock() {
  ignoreChangeClock = false;
  Clock->SetLocalPosition(kClockRest);
  Clock->scale = Vec2{1};
}

// An item that is opening or opened loses both marks, whatever `active` says.
void EffectItemController::SetEnableCanOpenChest(bool active, int UnlockStart) {
  const bool canOpen = active && UnlockStart == IngameItemData::kClosed;
  SetActiveCanOpenChest(canOpen);
  SetActiveItemEff(ITEM_EFFECT::goOpenMe, canOpen && ResourceHelper::Instance().IsDoneTask0_1_12);
}

void EffectItemController::DOSpawnAnimation() {
  Node& view = GetNode();
  tween::Kill(view);
  view.scale = Vec2{0};
  tween::Sequence(view).Append(tween::Scale(view, 1.2f, 0.3f)).Append(tween::Scale(view, 1.0f, 0.15f));
}

void EffectItemController::DOSelectAnimation(bool irgnoreDOKill) {
  Node& view = GetNode();
  if (!irgnoreDOKill) tween::Kill(view);
  // A killed tween may have left another scale, and the punches are meant to start from 1.
  view.scale = Vec2{1};
  tween::Sequence(view)
      .Append(tween::PunchScale(view, Vec2{-0.1f}, 0.2f))
      .Append(tween::PunchScale(view, Vec2{0.1f}, 0.3f))
      .OnComplete([&view] { view.scale = Vec2{1}; });
}

// The markers are refreshed as often as every second, which must not restart a loop.
void EffectItemController::PlayAnimation(std::string_view state) {
  animator->SetEnabled(true);
  if (!animator->IsPlaying(state)) animator->Play(state);
}

bool EffectItemController::SpawnSkeletonGraphic(const std::string& ID) {
  // The old skeleton goes even when the new id has none.
  RemoveSkeletonGraphic();
  const Template skeleton = ResourceHelper::Instance().GetPfSpine(ID);
  if (!skeleton) return false;
  Node& icon = SmartPool::Instance().Spawn(skeleton, animator->GetNode());
  ToolHelper::SetDefaultTransform(icon);
  icon.blocksRaycasts = false;
  SkeletonGraphic = icon.Get<Skeleton>();
  // A status other than 0 is needed here: SkeletonGraphicPlayAnimation ignores an unchanged
  // status, so "idle" would not start in a view whose status was already 0.
  SkeletonGraphicStatus = 1;
  SkeletonGraphicPlayAnimation(0);
  return true;
}

void EffectItemController::RemoveSkeletonGraphic() {
  if (SkeletonGraphic) SmartPool::Instance().Despawn(std::exchange(SkeletonGraphic, nullptr)->GetNode());
}

// The status is remembered even without a skeleton or for a value outside the table: 3 is stored,
// and the current animation goes on.
void EffectItemController::SkeletonGraphicPlayAnimation(int Status) {
  if (std::exchange(SkeletonGraphicStatus, Status) == Status) return;
  if (SkeletonGraphic && Status >= 0 && Status < std::ssize(kSkeletonAnimations))
    SkeletonGraphic->SetAnimation(kSkeletonAnimations[Status], true);
}

}  // namespace tavora
