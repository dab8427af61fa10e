// Components that give their object back to the pool, or switch it off, when something has run its course.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace tavora {

class Animator;
class ParticleSystem;

inline namespace Torvik {
inline namespace Tools {

class AutoDeActiveAfterDelay : public Component {
 public:
  float delay = 0;

 private:
  void OnEnable() override;
};

class AutoDespawnAfterFinishAnimation : public Component {
 public:
  /// 0 is replaced by the length of the state that plays at the first enable.
  float delay = 0;
  std::string animationName;
  bool PlayWhenEnabled = true;
  Ref<tavora::Animator> Animator;

 private:
  void Awake() override;
  void OnEnable() override;
};

/// Switches its object off once the particles on it have died.
class AutoDeactiveParticle : public Component {
 public:
  Ref<ParticleSystem> ps;
  /// Acts on the parent instead.
  bool isGotParrent = false;

 private:
  void Start() override;
  void Update() override;
  virtual void Finish(Node& target);
};

/// Gives it back to the pool instead.
class AutoDespawnParticle : public AutoDeactiveParticle {
  void Finish(Node& target) override;
};

/// Makes one pooled copy of a template when the scene starts.
class SpawnTemplatePreloader : public Component {
 public:
  /// The template's address.
  std::string item;

 private:
  void Start() override;
};

}  // namespace Tools
}  // namespace Torvik
}  // namespace tavora
