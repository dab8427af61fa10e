// A curved path between two anchors.
#pragma once

#include "engine/core/math.h"

namespace tavora {

/// A cubic Bezier curve; each tangent is an offset from its anchor.
struct Spline {
  Vec2 from{0};
  Vec2 to{0};
  Vec2 fromTangent{0};
  Vec2 toTangent{0};

  Vec2 At(float t) const {
    const Vec2 middle = Lerp(from + fromTangent, to + toTangent, t);
    return Lerp(Lerp(Lerp(from, from + fromTangent, t), middle, t), Lerp(middle, Lerp(to + toTangent, to, t), t), t);
  }
};

}  // namespace tavora
