// Small behaviours of the restaurant's scenery.
#pragma once

#include <string>

#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "engine/ui/text.h"
#include "foundation/core/message.h"

namespace tavora {

/// Decides once, when it starts, whether its node is shown.
class UnlockWithTask : public Component {
 public:
  std::string taskId = "0_1_1";
  /// Goes by `Level` instead of the order.
  bool WithLevel = false;
  int Level = 0;

 protected:
  void Start() override;
};

/// Once unlocked, plays the timeline on its node again and again, resting a random while between rounds.
class InteractiveTimeLine : public UnlockWithTask {
  void Start() override;
  Routine PlayWithRests();

  Ref<Timeline> director;
};

/// Rests the animation on its node while the node is off the screen.
class MeshVisibleHandle : public Component {
 public:
  bool shouldDisableSkeleton = false;

 private:
  void Start() override;
  void Update() override;

  Ref<Animator> animator;
  Ref<Skeleton> skeletonDriver;
};

/// Shows how many of the level's orders are done.
class DecorationBtn : public Component, public IMessageHandle {
 public:
  Ref<Text> tmp;

  void Handle(const Message&) override { ShowCount(); }

 private:
  void OnEnable() override;
  void ShowCount();
};

}  // namespace tavora
