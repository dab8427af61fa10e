/*
 * Converts between seconds since 1970 and ticks, keeping whole seconds in integers because a
 * double cannot hold every present-day tick count exactly.
 */
#include "sdk/wire/ticks.h"

#include <cmath>
#include <stdexcept>

namespace tavora::vek {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

}  // namespace

std::int64_t ToTicks(DateTime time) {
  // Rounding down keeps the fraction positive before 1970: -0.25 splits into -1 and 0.75, which
  // adds 7,500,000 ticks.
  const double whole = std::floor(time.seconds);
  return (static_cast<std::int64_t>(whole) + kSecondsBefore1970) * kTicksPerSecond +
         std::llround((time.seconds - whole) * kTicksPerSecond);
}

DateTime FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kLastTick) throw std::out_of_range("the tick count is outside the calendar");
  return {static_cast<double>(ticks / kTicksPerSecond - kSecondsBefore1970) +
          static_cast<double>(ticks % kTicksPerSecond) / kTicksPerSecond};
}

}  // namespace tavora::vek
