/*
 * Turns pointer and touch input into swipes by two separate routes. The zone notes where a pointer
 * went down, and on release derives angle, length and direction from the way travelled, then
 * reports a swipe, a press or neither. A swipe goes to the listeners of TkEventManager first and
 * to ZoneSwiped second. The demonstration controller polls the current touch in Update instead and
 * applies its own angle rules to the player.
 */
#include "foundation/ui/swipes.h"

#include "engine/ui/input.h"

namespace tavora {
namespace {

constexpr float kShortestDemoSwipe = 40;
constexpr float kDemoTurn = 45;
constexpr Vec2 kDemoStep{0, 2};

}  // namespace

float TkMaths::AngleBetween(Vec2 vectorA, Vec2 vectorB) {
  const float lengths = glm::length(vectorA) * glm::length(vectorB);
  // A vector without length has no direction, and would divide by zero below.
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos gives no number.
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(vectorA, vectorB) / lengths, -1.0f, 1.0f)));
  // The arc cosine cannot tell the two sides apart, so the sign of the cross product does. Against
  // (1, 0), the vector (0, 1) gives -1 and stays at 90, while (0, -1) gives 1 and becomes 270.
  return vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0 ? 360 - angle : angle;
}

void TkSwipeZone::Swipe() {
  TkEventManager::TriggerEvent(gesture);
  ZoneSwiped(gesture);
}

TkPossibleSwipeDirections TkSwipeZone::AngleToSwipeDirection(float angle) const {
  using enum TkPossibleSwipeDirections;
  // Right is the one sector that wraps around 0, hence the "or". A lower bound belongs to its
  // sector: 45 is Up, 135 is Left.
  if (angle < 45 || angle >= 315) return Right;
  return angle < 135 ? Up : angle < 225 ? Left : Down;
}

void TkSwipeZone::OnPointerDown(const PointerEvent& data) {
  gesture.SwipeOrigin = data.position;
  tracking = true;
}

// A release is also an exit, and must count once.
void TkSwipeZone::OnPointerUp(const PointerEvent& data) {
  if (!std::exchange(tracking, false)) return;
  const Vec2 way = data.position - gesture.SwipeOrigin;
  const float angle = TkMaths::AngleBetween(way, {1, 0});
  gesture = {AngleToSwipeDirection(angle), angle, glm::length(way), gesture.SwipeOrigin, data.position};
  // With the default limits, a way of 30 pixels is neither a swipe nor a press.
  if (gesture.SwipeLength > MinimalSwipeLength) Swipe();
  if (gesture.SwipeLength < MaximumPressLength) Press();
}

void TkSwipeZone::OnPointerEnter(const PointerEvent& data) {
  if (!MouseMode) OnPointerDown(data);
}

void TkSwipeZone::OnPointerExit(const PointerEvent& data) {
  if (!MouseMode) OnPointerUp(data);
}

void TkEasyController::Update() {
  const auto& touch = Input().CurrentTouch();
  if (!touch) return;
  lp = touch->position;
  if (touch->phase == TouchPhase::Ended) return OnSwipe(lp - fp);
  if (touch->phase != TouchPhase::Began) return;
  fp = lp;
  if (touch->tapCount == 2) LogInfo("Double tap..");
  if (touch->tapCount == 1) LogInfo("Single tap..");
}

void TkEasyController::OnSwipe(Vec2 way) {
  // With x before y the angle runs clockwise from straight up: right is 90, left is -90 and down
  // is 180 or -180. The sectors below leave gaps, so a diagonal of 45 does nothing.
  const float angle = glm::degrees(std::atan2(way.x, way.y));
  const bool farSideways = std::abs(way.x) > kShortestDemoSwipe, farUpOrDown = std::abs(way.y) > kShortestDemoSwipe;
  if (angle > 60 && angle < 120 && farSideways) {
    LogInfo("right swipe...");
    Turn(kDemoTurn);
  } else if (angle > 150 || (angle < -150 && farUpOrDown)) {
    LogInfo("down  swipe...");
    player->SetPosition(player->Position() - kDemoStep);
  } else if (angle < -60 && angle > -120 && farSideways) {
    LogInfo("left  swipe...");
    Turn(-kDemoTurn);
  } else if (std::abs(angle) < 30 && farUpOrDown) {
    LogInfo("up  swipe...");
    player->SetPosition(player->Position() + kDemoStep);
  }
}

// Seen through a flat camera, a turn about the vertical axis only narrows the picture.
void TkEasyController::Turn(float degrees) {
  heading += degrees;
  player->pose.scale.x = Direction(heading).x;
}

}  // namespace tavora
