#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace tavora {
namespace {

using Curve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return Quad(t) * Cubic(t); }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  const float u = (1 - t) * 2.75f;
  if (u < 1) return 1 - Quad(u);
  if (u < 2) return 0.25f - Quad(u - 1.5f);
  if (u < 2.5f) return 0.0625f - Quad(u - 2.25f);
  return 0.015625f - Quad(u - 2.625f);
}

}  // namespace

// After Linear the enumeration lists each of these curves as In, Out and InOut.
float Eased(Ease ease, float t) {
  constexpr Curve kCurves[] = {Quad, Cubic, Quint, Sine, Back, Bounce};
  if (ease == Ease::Linear || t <= 0 || t >= 1) return t;
  const int index = static_cast<int>(ease) - 1;
  const Curve in = kCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace tavora
