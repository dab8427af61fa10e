// Sends the tester report, by which the back-end checks that a build carries the right ids and signature.
#pragma once

#include "sdk/wire/app_info.h"

namespace tavora::vek {

struct VekTester {
  /// Adds the package name and the certificate's digest.
  static void SendAppInfo(AppInfo appInfo);
};

}  // namespace tavora::vek
