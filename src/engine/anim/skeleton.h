// A cut-out skeleton: its bones are nodes, its animations are clips played one after another, and it can change skin.
#pragma once

#include "engine/anim/animator.h"

namespace tavora {

class Skeleton : public Animator {
 public:
  /// Puts the skin's pictures on the bones; set by whoever builds the rig.
  std::function<void(const std::string& skin)> dress;

  /// Replaces what plays and what is queued.
  void SetAnimation(std::string_view name, bool loop, float timeScale = 1);
  /// Queues an animation to start `delay` seconds after the one before it started, or with no delay when that ends.
  void AddAnimation(std::string name, bool loop, float delay = 0);
  void SetSkin(std::string name);
  const std::string& Skin() const { return skin; }

 private:
  struct Queued {
    std::string name;
    bool loop;
    float delay;
  };
  void LateUpdate() override;
  bool Settled() const override { return queue.empty() && Animator::Settled(); }

  std::vector<Queued> queue;
  std::string skin;
};

}  // namespace tavora
