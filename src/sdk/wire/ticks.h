// The back-end's way to write a time: 100-nanosecond ticks since 0001-01-01 00:00.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace tavora::vek {

std::int64_t ToTicks(DateTime time);
/// Throws `std::out_of_range` outside the years 1 to 9999.
DateTime FromTicks(std::int64_t ticks);

}  // namespace tavora::vek
