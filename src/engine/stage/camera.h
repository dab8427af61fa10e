// The orthographic camera: while enabled, its node is what the screen's centre looks at.
#pragma once

#include "engine/core/node.h"
#include "engine/core/view.h"

namespace tavora {

class Camera : public Component {
 public:
  /// Null while the scene has none; the screen then looks at the origin.
  static Camera* Main();

  /// While set, the camera stays at `followOffset` from it.
  Ref<Node> follow;
  Vec2 followOffset{0};
  /// The real seconds in which it closes most of a gap; 0 keeps it rigid.
  float followLag = 0;

  /// Half of the height that it sees, in world units.
  float OrthographicSize() const { return size; }
  void SetOrthographicSize(float value);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  float size = View::kDefaultCameraSize;
};

}  // namespace tavora
