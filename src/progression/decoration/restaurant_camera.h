// The ways in which the restaurant's camera moves: gliding to a piece, following a character, panning and zooming.
#pragma once

#include "engine/anim/tween.h"
#include "engine/core/singleton.h"
#include "engine/stage/camera.h"
#include "engine/stage/collider.h"
#include "engine/stage/fingers.h"

namespace tavora {

/// Sits on the node that the camera follows.
class CameraFurnitureFocus : public Component, public HasInstance<CameraFurnitureFocus> {
 public:
  /// World units per second, though no glide takes more than a second.
  float speed = 1;
  /// Where a glide may end, so that the camera keeps the room in view; anywhere while unset.
  Ref<Collider2D> bounds;

  /// Both answer the seconds that the glide takes. A point outside `bounds` gives way to the nearest one inside.
  float Focus(const Node& target) { return FocusPosition(target.Position()); }
  float FocusPosition(Vec2 point);

 private:
  void Awake() override { BecomeInstance(); }

  Tween glide;
};

/// Has the camera on its node follow the scene's walking character.
class CharacterVirtualCameraAssign : public Component {
  void Start() override;
};

/// A camera control that reads the fingers on the stage.
class FingerControl : public Component {
 public:
  FingerFilter Use;
  float sensitivity = 1;

  void AddFinger(const Finger& finger) { Use.AddFinger(finger); }
  void RemoveFinger(const Finger& finger) { Use.RemoveFinger(finger); }
  void RemoveAllFingers() { Use.RemoveAllFingers(); }
};

/// Zooms the camera on its node. A pinch may stretch past the limits, and eases back when it ends.
class VirtualCameraPinchScale : public FingerControl {
 public:
  /// The easing takes 1 / `damping` seconds.
  float damping = 1;

 private:
  void Awake() override;
  void Update() override;
  void LimitTarget(float least, float most);
  void Approach(float share);

  Ref<Camera> virtualCamera;
  float originCameraSize = 10;
  float targetCameraSize = 10;
  double timeStamp = 0;
  int lastFingerCount = 0;
};

/// Drags the camera's target. A negative `sensitivity` makes the stage follow the finger.
class VirtualCameraMovement : public FingerControl {
 public:
  Ref<Node> virtualCameraTarget;
  /// The target returns into this shape once it has left the other and no finger is down.
  Ref<Collider2D> m_BoundingShape2D;
  /// Dragging works inside this shape.
  Ref<Collider2D> m_BoundingShapeTarget2D;

 private:
  void Update() override;
  void Translate(Vec2 screenDelta);
};

}  // namespace tavora
