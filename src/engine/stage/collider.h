// A convex shape on the stage that can be asked about points.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace tavora {

class Collider2D : public Component {
 public:
  /// The corners run counter-clockwise, in world units from the node's position.
  explicit Collider2D(std::vector<Vec2> corners) : corners(std::move(corners)) {}

  /// The border counts as inside.
  bool OverlapPoint(Vec2 point) const;
  /// The point itself when it is inside.
  Vec2 ClosestPoint(Vec2 point) const;

 private:
  std::vector<Vec2> corners;
};

}  // namespace tavora
