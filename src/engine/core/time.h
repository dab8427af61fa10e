// The frame loop's two clocks: game time, which the time scale slows or stops, and real time.
#pragma once

#include <cstdint>

namespace tavora {

struct FrameTime {
  float scale = 1;
  /// Game seconds since the last frame, and since the start.
  float delta = 0;
  double now = 0;
  /// The same in real seconds.
  float realDelta = 0;
  double realNow = 0;
  std::int64_t frame = 0;
};

FrameTime& Time();

}  // namespace tavora
