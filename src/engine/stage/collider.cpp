/*
 * Answers questions about points by walking the edges of a convex outline, after subtracting the
 * node's position from the point.
 */
#include "engine/stage/collider.h"

namespace tavora {
namespace {

constexpr float kBorderTolerance = 1e-3f;

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 along = to - from;
  // Clamping keeps the result on the segment: from (0, 0) to (4, 0), the point (6, 3) projects to
  // 1.5 and gives (4, 0).
  return from + along * Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
}

}  // namespace

bool Collider2D::OverlapPoint(Vec2 point) const {
  const Vec2 local = point - GetNode().Position();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 along = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
    // On a counter-clockwise outline the left-hand normal points inward, so a negative product is
    // the distance outside this edge.
    if (glm::dot(local - corners[i], Vec2{-along.y, along.x}) < -kBorderTolerance) return false;
  }
  return true;
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
  if (OverlapPoint(point)) return point;
  const Vec2 origin = GetNode().Position();
  const Vec2 local = point - origin;
  Vec2 best = corners.front();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 candidate = ClosestOnSegment(corners[i], corners[(i + 1) % corners.size()], local);
    if (glm::distance(candidate, local) < glm::distance(best, local)) best = candidate;
  }
  return origin + best;
}

}  // namespace tavora
