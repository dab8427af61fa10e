#include "sdk/core/backoff.h"

#include <algorithm>
#include <cmath>

namespace tavora::vek {
namespace {

/// Far beyond any cap: the doubling stops growing there, so that it cannot overflow.
constexpr int kMostDoublings = 30;

}  // namespace

double Backoff::Fail() {
  const double step = std::min(longest, first * std::ldexp(1.0, std::min(failures, kMostDoublings)));
  ++failures;
  return std::uniform_real_distribution(step / 2, step)(jitter);
}

}  // namespace tavora::vek
