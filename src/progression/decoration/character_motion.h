// What the heroine and the guests share: their animator's parameters, and how walking drives them.
#pragma once

#include "engine/core/math.h"

namespace tavora {

class SpineAnimatorController;

struct CharacterMotion {
  static constexpr const char* SPEED = "Speed";
  /// A fraction of a half turn: 0 walking right, -0.5 up, 0.5 down, and 1 or -1 left.
  static constexpr const char* ANGLE = "Angle";
  static constexpr const char* ACT = "Act";
  static constexpr const char* HELLO = "Hello";
  static constexpr const char* HAPPY = "Happy";
  static constexpr float kFacingDown = 0.1f, kFacingUp = -0.1f;
  /// Anything slower is not walking.
  static constexpr float kCreepSpeed = 0.01f;

  void ShowWalking(SpineAnimatorController& animator, Vec2 velocity);

  /// True faces left.
  bool targetFlip = false;
};

}  // namespace tavora
