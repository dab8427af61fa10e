// The seeded source of chance. Its draws are the same with every standard library, so a run can be repeated.
#pragma once

#include <cstdint>
#include <string>

namespace tavora {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// A whole number from `min` up to, but not including, `limit`; `min` when the range is empty.
  int Range(int min, int limit);
  /// A real number from `min` to `max`.
  float Range(float min, float max);
  /// 32 lower-case hexadecimal digits.
  std::string Guid();
  std::uint64_t Next();

 private:
  std::uint64_t state;
};

/// The current world's source for the rules.
Random& Rng();
/// A second source for what is only seen, so that adding a sparkle does not change what a generator drops.
Random& LookRng();

}  // namespace tavora
