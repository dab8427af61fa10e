/*
 * Draws numbers and identifiers from one 64-bit state; each draw moves it on, so the order of
 * calls decides the results.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace tavora {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int limit) {
  if (limit <= min) return min;
  // Widened first, since the span from -2000000000 to 2000000000 overflows an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  constexpr int kFloatBits = 24;
  return min + (max - min) * static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

std::string Random::Guid() {
  // Drawn in its own statement, because the evaluation order of function arguments is unspecified.
  const std::uint64_t high = Next();
  return fmt::format("{:016x}{:016x}", high, Next());
}

Random& Rng() { return World::Current().random; }
Random& LookRng() { return World::Current().lookRandom; }

}  // namespace tavora
