#include "progression/decoration/character_motion.h"

#include "foundation/core/animation_utilities.h"

namespace tavora {

void CharacterMotion::ShowWalking(SpineAnimatorController& animator, Vec2 velocity) {
  // Between these the facing is kept, so that walking straight up or down does not flicker.
  constexpr float kRightBelow = 89, kLeftAbove = 91;
  const float speed = glm::length(velocity);
  animator.SetFloat(SPEED, speed);
  if (speed == 0) animator.SetFloat(ANGLE, kFacingDown);
  if (speed <= kCreepSpeed) return;
  const float degrees = glm::degrees(std::atan2(-velocity.y, velocity.x));
  if (std::abs(degrees) > kLeftAbove) targetFlip = true;
  if (std::abs(degrees) < kRightBelow) targetFlip = false;
  if (animator.isFlip != targetFlip) animator.SetFlip(targetFlip);
  animator.SetFloat(ANGLE, degrees / 180);
}

}  // namespace tavora
