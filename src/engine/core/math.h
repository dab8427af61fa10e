// Plane geometry and colours. Everywhere in the engine x grows to the right and y grows upward.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace tavora {

using Vec2 = glm::vec2;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The unit vector at an angle in degrees, counter-clockwise from the right.
inline Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Also true of the inverted rectangle that `Intersection` gives for two that do not overlap.
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The lower edges belong to the rectangle and the upper ones do not, so a point on the seam
  // between two neighbours lies in just one.
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// The smallest rectangle around both.
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  // `Insets(8, 4)` gives 8 at the left and right, 4 at the top and bottom.
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}
  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A transform of the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x axis turned a quarter counter-clockwise, then scaled by itself: 90
    // degrees with scale (2, 3) gives x near (0, 2) and y near (-3, 0).
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }
  // Leaves the origin out, as suits directions and axes; points go through `operator*`.
  Vec2 Turn(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return Turn(point) + origin; }
  // The inner transform applies first, so a chain is written from the outermost space inward.
  Affine operator*(const Affine& inner) const { return {Turn(inner.x), Turn(inner.y), *this * inner.origin}; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  /// A collapsed transform has no inverse; its stand-in maps everything to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    // Needs the inverted axes in place, since `Turn` reads them. With scale 2 and origin (6, 4),
    // the axes shrink to 0.5 and the origin becomes (-3, -2).
    inverse.origin = -inverse.Turn(origin);
    return inverse;
  }

  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute axes add up the furthest reach of the corners without visiting them. A 4 by 2
    // rectangle turned 90 degrees has half extents (1, 2), so its bounds are 2 by 4.
    return Rect::Around(*this * rect.Center(), 2.0f * (glm::abs(x * half.x) + glm::abs(y * half.y)));
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Red sits in the highest of the three bytes: 0xFF8000 gives 1, about 0.5, and 0. Higher bits
    // are masked off.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
// White underneath, so a `Lerp` between this and `kWhite` changes the alpha alone.
inline constexpr Color kClear{1, 1, 1, 0};

// `t` is not clamped; values outside 0 to 1 overshoot the ends.
inline float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace tavora
