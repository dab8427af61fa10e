// Asks whether a newer version of the application exists.
#pragma once

#include "sdk/core/vek_core_base.h"
#include "sdk/wire/app_models.h"

namespace tavora::vek {

struct VekApp {
  /// Needs no login.
  static void GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                        Action nothingUpdateCallBack, ErrorCallback errorCallback);
};

}  // namespace tavora::vek
