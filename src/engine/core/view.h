// The screen, and how the world maps onto it. Screen points are pixels from the bottom left corner.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tavora {

class Node;

/// On a screen of the reference shape one world unit is this many canvas units.
inline constexpr float kCanvasUnitsPerWorldUnit = 100;
inline constexpr Vec2 kReferenceScreen{1080, 1920};

struct View {
  static constexpr float kDefaultCameraSize = kReferenceScreen.y / 2 / kCanvasUnitsPerWorldUnit;

  Vec2 size = kReferenceScreen;
  /// What a notch or a rounded corner takes from each edge, in pixels.
  Insets cutouts;
  /// What the screen's centre looks at. Without one it is the world's origin at the default size.
  Ref<Node> camera;
  /// Half of the height that `camera` sees, in world units.
  float cameraSize = kDefaultCameraSize;

  Rect SafeArea() const { return {{cutouts.left, cutouts.bottom}, size - Vec2{cutouts.right, cutouts.top}}; }
  /// Pixels per canvas unit at which the reference screen just fits.
  float ReferenceScale() const { return std::min(size.x / kReferenceScreen.x, size.y / kReferenceScreen.y); }
  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen() * point; }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse() * point; }
  /// A viewport point runs from (0, 0) at the bottom left to (1, 1).
  Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * size); }
};

View& Screen();

}  // namespace tavora
