/*
 * Small behaviours for nodes and animators: spinning, switching off when finished, a random wait,
 * and a skeleton's order and mirroring.
 */
#include "foundation/core/animation_utilities.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace tavora {

void Rotate::Update() {
  constexpr float kDegreesPerSecond = 100;
  // `fmod` keeps the sign, so the angle stays between -360 and 360: -350 less 20 gives -370,
  // stored as -10.
  GetNode().rotation = std::fmod(GetNode().rotation - kDegreesPerSecond * Time().delta, 360.0f);
}

void AutoDisableAnimator::OnStateUpdate(Animator& animator) {
  // A single layer with no state or another tag keeps the animator running.
  for (int layer = 0; layer < animator.LayerCount(); ++layer)
    if (!animator.Current(layer) || animator.Current(layer)->tag != "Disable") return;
  animator.SetEnabled(false);
}

void RandomDelayAnimatorState::OnStateEnter(Animator& animator) {
  // Cut to whole milliseconds: 0.1239 s becomes 0.123 s.
  const float milliseconds = std::floor(LookRng().Range(0.0f, maxDelay) * 1000);
  animator.Invoke(RealSeconds(milliseconds / 1000), [&animator, state = nextState] { animator.Play(state); });
}

void SpineAnimatorController::SetSortingOrder(int sortingOrder) {
  skeletonAnimator->GetNode().GetOrAdd<Canvas>().sortingOrder = sortingOrder;
}

void SpineAnimatorController::SetFlip(bool flip) {
  isFlip = flip;
  skeletonAnimator->GetNode().scale = {flip ? -1 : 1, 1};
}

}  // namespace tavora
