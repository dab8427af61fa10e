// Reads the server's clock.
#pragma once

#include "sdk/core/request_info.h"

namespace tavora::vek {

struct VekTime {
  /// A reply that is not a number calls neither callback.
  static void GetUTCTime(std::function<void(DateTime)> onSuccess, TextCallback onFail);
};

}  // namespace tavora::vek
