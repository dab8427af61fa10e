// Something that a node draws. A node has at most one.
#pragma once

#include "engine/core/node.h"

namespace tavora {

class Painter;

class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Whether the pointer stops here. Buttons and scroll views need none: see `HitArea`.
  bool raycastTarget = false;

  ~Graphic() override { GetNode().graphic.Release(this); }
  void OnAdded() { GetNode().graphic = this; }
  /// `rect` is the node's, in its own coordinates.
  virtual void Draw(Painter& painter, const Rect& rect) = 0;
  /// Narrows the rectangle that stops the pointer to a shape; the point is in the node's coordinates.
  std::function<bool(Vec2)> hitShape;
};

/// Draws nothing and stops the pointer.
class HitArea : public Graphic {
 public:
  HitArea() { raycastTarget = true; }
  void Draw(Painter&, const Rect&) override {}
};

/// Makes a node stop the pointer, with the graphic it has or with a `HitArea`.
inline void CatchPointer(Node& node) {
  if (!node.graphic) node.Add<HitArea>();
  node.graphic->raycastTarget = true;
}

}  // namespace tavora
