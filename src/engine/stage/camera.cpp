/*
 * Hands the enabled camera's node and size to the screen, and each LateUpdate eases that node
 * toward the one it follows.
 */
#include "engine/stage/camera.h"

#include "engine/core/time.h"

namespace tavora {

Camera* Camera::Main() { return Screen().camera ? Screen().camera->Get<Camera>() : nullptr; }

void Camera::SetOrthographicSize(float value) {
  size = value;
  if (Main() == this) Screen().cameraSize = size;
}

void Camera::OnEnable() {
  Screen().camera = GetNode();
  Screen().cameraSize = size;
}

void Camera::OnDisable() {
  // A camera enabled later has taken the screen over, and must keep it.
  if (Main() == this) Screen().camera = nullptr;
}

void Camera::LateUpdate() {
  if (!follow) return;
  // Lag 0.5 closes about 63% of a gap in half a second, whatever the frame rate.
  const float share = followLag > 0 ? 1 - std::exp(-Time().realDelta / followLag) : 1;
  GetNode().SetPosition(Lerp(GetNode().Position(), follow->Position() + followOffset, share));
}

}  // namespace tavora
