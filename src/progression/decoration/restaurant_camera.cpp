/*
 * Moves and zooms the restaurant's camera through independent components. The glide and the drag
 * move a node, while the zoom eases the camera's size towards a target that pinches change. Limits
 * on the zoom are shares of the size found in Awake.
 */
#include "progression/decoration/restaurant_camera.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "progression/decoration/character_ai.h"

namespace tavora {
namespace {

constexpr float kLongestGlideSeconds = 1;
// As shares of the camera's first size.
constexpr float kLeastWhilePinching = 0.5f, kMostWhilePinching = 1.75f;
constexpr float kLeastAtRest = 0.6f, kMostAtRest = 1.4f;
constexpr float kPinchFollowShare = 0.25f;

}  // namespace

float CameraFurnitureFocus::FocusPosition(Vec2 point) {
  // Moved into the bounds first, so that the time is reckoned for the way really taken. At speed 2
  // a distance of 1 takes half a second; a distance of 10 would take 5 and is cut to 1.
  if (bounds) point = bounds->ClosestPoint(point);
  const float seconds = std::min(glm::distance(GetNode().Position(), point) / speed, kLongestGlideSeconds);
  // Ends an earlier glide, so that two do not pull the node at once.
  glide.Kill();
  glide = tween::Move(GetNode(), point, seconds);
  return seconds;
}

void CharacterVirtualCameraAssign::Start() {
  Camera* camera = GetNode().Get<Camera>();
  const auto* character = FindInScenes<CharacterAI>();
  if (camera && character) camera->follow = character->GetNode();
}

void VirtualCameraPinchScale::Awake() {
  virtualCamera = GetNode().Get<Camera>();
  originCameraSize = targetCameraSize = virtualCamera->OrthographicSize();
}

void VirtualCameraPinchScale::Update() {
  const int fingers = Use.Count();
  // True for the one frame in which the count leaves two, whether a finger was lifted or a third
  // came down.
  const bool pinchEnded = std::exchange(lastFingerCount, fingers) == 2 && fingers != 2;
  if (fingers == 2 && Use.PinchRatio() != 1) {
    targetCameraSize *= std::pow(Use.PinchRatio(), sensitivity);
    // From a first size of 10 a pinch may reach 5 to 17.5; its end draws the target back to 6 to
    // 14.
    LimitTarget(kLeastWhilePinching, kMostWhilePinching);
    return Approach(kPinchFollowShare);
  }
  if (pinchEnded) LimitTarget(kLeastAtRest, kMostAtRest);
  // The share grows with the time since the target was last limited, and applies to the gap still
  // left, not to the one at the start.
  const auto progress = static_cast<float>(Time().now - timeStamp) * damping;
  if (progress < 1) Approach(Clamp01(progress));
}

void VirtualCameraPinchScale::LimitTarget(float least, float most) {
  targetCameraSize = std::clamp(targetCameraSize, least * originCameraSize, most * originCameraSize);
  timeStamp = Time().now;
}

void VirtualCameraPinchScale::Approach(float share) {
  virtualCamera->SetOrthographicSize(Lerp(virtualCamera->OrthographicSize(), targetCameraSize, share));
}

void VirtualCameraMovement::Update() {
  const Vec2 position = virtualCameraTarget->Position();
  // With the target outside and a finger still down, neither branch acts and the target waits
  // where it is.
  if (m_BoundingShapeTarget2D->OverlapPoint(position)) {
    if (Use.ScreenDelta() != Vec2{0}) Translate(Use.ScreenDelta());
  } else if (Use.Count() == 0) {
    virtualCameraTarget->SetPosition(m_BoundingShape2D->ClosestPoint(position));
  }
}

void VirtualCameraMovement::Translate(Vec2 screenDelta) {
  if (!Camera::Main())
    return LogError("Failed to find camera. Either tag your camera as MainCamera, or set one in this component.");
  const Vec2 onScreen = Screen().WorldToScreen(virtualCameraTarget->Position());
  // Adding the drag in screen space keeps the pan in step with the finger at any zoom.
  virtualCameraTarget->SetPosition(Screen().ScreenToWorld(onScreen + screenDelta * sensitivity));
}

}  // namespace tavora
