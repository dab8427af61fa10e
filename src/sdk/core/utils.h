// What the SDK asks about the application and the device that it runs on.
#pragma once

#include <string>

namespace tavora::vek {

struct Utils {
  /// The MD5 digest of the signing certificate, in lower-case hexadecimal. Empty off Android.
  static std::string GetKeyhash();
  /// The application id. Empty in a web player.
  static std::string GetPackageName();
  static bool IsWebPlayer();
  static bool IsOnline();
};

}  // namespace tavora::vek
