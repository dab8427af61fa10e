// The SDK's tunables. A login reply replaces each one that it gives above 0.
#pragma once

#include "engine/core/world.h"

namespace tavora::vek {

struct Constants {
  static Constants& Current() { return WorldState<Constants>(); }

  /// Events in one analytics batch.
  int LogBatchSize = 10;
  /// Seconds between two uploads of a ranking score.
  int DelayTimeSendScore = 20;
  /// Seconds between two play-time events; 0 switches them off.
  int DelaySendTimePlay = 0;
};

}  // namespace tavora::vek
