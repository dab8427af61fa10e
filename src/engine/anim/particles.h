// Short-lived little pictures: sparkles, puffs, confetti.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace tavora {

struct Picture;

/// Each particle draws its own value from a range.
struct Spread {
  float min = 0;
  float max = min;
};

/// Lengths are in the node's units. Particles are born anywhere in the node's rectangle.
struct ParticleStyle {
  std::string picture = "sparkle";
  /// Born at once on `Play`.
  int burst = 0;
  /// Born per second for `duration` seconds, or for ever when that is 0.
  float rate = 0;
  float duration = 0;
  Spread lifetime{0.5f, 0.8f};
  Spread size{24, 40};
  /// The size at the end of life, as a factor.
  float endSize = 0.3f;
  Spread speed{100, 200};
  /// Degrees, counter-clockwise from the right.
  Spread direction{0, 360};
  Spread spin{-180, 180};
  float gravity = 0;
  /// The share of its speed that a particle loses per second.
  float drag = 2;
  std::vector<Color> colors{kWhite};
  bool playOnEnable = true;
  bool realTime = false;
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleStyle style);

  void Play();
  /// Ends the births; the living play out.
  void Stop() { emitting = false; }
  bool IsAlive() const { return emitting || !particles.empty(); }
  void Draw(Painter& painter, const Rect& rect) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float rotation, spin, size, lifetime, age;
    Color color;
  };
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Emit();

  ParticleStyle style;
  const Picture& picture;
  std::vector<Particle> particles;
  bool emitting = false;
  float emittedFor = 0;
  float birthsDue = 0;
};

}  // namespace tavora
