// The access tokens that are valid. They live in memory only, so after a restart clients log in again.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace tavora::backend {

class Sessions {
 public:
  /// A new random token for the device. Beyond a bound, the oldest token expires.
  std::string Open(const std::string& deviceId);
  std::optional<std::string> DeviceOf(const std::string& token) const;

 private:
  struct Session {
    std::string token;
    std::string deviceId;
  };
  std::deque<Session> sessions;
};

}  // namespace tavora::backend
