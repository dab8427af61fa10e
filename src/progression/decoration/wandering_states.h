// The three states through which a guest goes round: pause, pick a place, walk there.
#pragma once

#include <vector>

#include "engine/core/state_machine.h"
#include "progression/decoration/character_motion.h"

namespace tavora {

class PathFollower;

class IdleState : public State {
 public:
  /// Whole seconds, from `idleMin` up to but not including `idleMax`.
  int idleMin = 3;
  int idleMax = 9;

 private:
  void OnEnable() override { StartRoutine(Pause()); }
  Routine Pause();
};

class RandomDestinationState : public State {
 public:
  std::vector<Ref<Node>> destinations;
  Ref<PathFollower> destinationSetter;

 private:
  void OnEnable() override;
};

class MovingState : public State, private CharacterMotion {
 public:
  Ref<SpineAnimatorController> characterAnimator;
  Ref<PathFollower> destinationSetter;
  Ref<Node> nextState;

 private:
  void OnEnable() override { StartRoutine(WatchWalk()); }
  Routine WatchWalk();
};

}  // namespace tavora
