#include "engine/stage/camera.h"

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
  if (Main() == this) Screen().camera = nullptr;
}

}  // namespace tavora
