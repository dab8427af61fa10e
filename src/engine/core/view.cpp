/*
 * Maps what the camera sees onto the screen.
 */
#include "engine/core/view.h"

#include "engine/core/world.h"

namespace tavora {

Affine View::WorldToScreen() const {
  // At the default size a screen 1920 high gives 960 / 9.6 = 100 pixels per unit.
  const float pixelsPerUnit = size.y / 2 / (camera ? cameraSize : kDefaultCameraSize);
  const Vec2 center = camera ? camera->Position() : Vec2{0};
  return Affine::From(size * 0.5f - center * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

View& Screen() { return World::Current().view; }

}  // namespace tavora
