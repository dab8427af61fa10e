// Small reusable animation components, and the game's two ways of driving a skeleton.
#pragma once

#include "engine/anim/skeleton.h"

namespace tavora {

/// Spins its node clockwise.
class Rotate : public Component {
  void Update() override;
};

/// Switches the animator off once every layer is in a state tagged "Disable".
class AutoDisableAnimator : public StateBehaviour {
  void OnStateUpdate(Animator& animator) override;
};

/// Moves on after a random moment, so that things that appear together do not move in step.
class RandomDelayAnimatorState : public StateBehaviour {
 public:
  float maxDelay = 0.2f;
  std::string nextState = "Appear";

 private:
  void OnStateEnter(Animator& animator) override;
};

/// Drives the skeleton on its own node by animation name.
class SpineGraphicAnimationController : public Component {
 public:
  float originTimeScale = 1;

  void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1) {
    Rig().SetAnimation(anim, isLoop, timeScale);
  }
  void AddAnimation(std::string anim, bool isLoop, float delay) { Rig().AddAnimation(std::move(anim), isLoop, delay); }
  void SetMachineSkin(std::string skinName) { Rig().SetSkin(std::move(skinName)); }
  void Pause() { Rig().speed = 0; }
  void Resume() { Rig().speed = originTimeScale; }

 private:
  Skeleton& Rig() const { return *Ref(GetNode().Get<Skeleton>()); }
};

/// Drives a character's skeleton by states, triggers and parameters.
class SpineAnimatorController : public Component {
 public:
  Ref<Animator> skeletonAnimator;
  bool isFlip = false;

  void SetSortingOrder(int sortingOrder);
  /// Sets the scale of the skeleton's node, so size the character by a node above it.
  void SetFlip(bool flip);
  void PlayAnimation(std::string_view anim) { skeletonAnimator->Play(anim); }
  void SetTrigger(const std::string& triggerName) { skeletonAnimator->SetTrigger(triggerName); }
  void ResetTrigger() { skeletonAnimator->ResetAllTriggers(); }
  void SetFloat(const std::string& name, float value) { skeletonAnimator->SetFloat(name, value); }
};

}  // namespace tavora
