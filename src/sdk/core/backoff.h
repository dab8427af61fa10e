// How long to wait before trying again, after failures in a row.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace tavora::vek {

/// The wait doubles from `first` up to `longest`, and each one is drawn between half and all of its step, so that the
/// many clients that a server turned away together do not all come back together.
class Backoff {
 public:
  Backoff(double first = 1, double longest = 300, std::uint64_t seed = 0)
      : first(first), longest(std::max(first, longest)), jitter(seed) {}

  /// Counts one more failure, and answers the seconds to wait before the next try.
  double Fail();
  void Succeed() { failures = 0; }
  int Failures() const { return failures; }

 private:
  double first;
  double longest;
  int failures = 0;
  std::mt19937_64 jitter;
};

}  // namespace tavora::vek
