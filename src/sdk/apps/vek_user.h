// The properties that the back-end keeps for the player, and the player's invite count.
#pragma once

#include "sdk/core/vek_core_base.h"
#include "sdk/wire/user_models.h"

namespace tavora::vek {

/// Without a core object, nothing happens and no callback is called.
class VekUser {
 public:
  /// Merged by name with those that have not yet arrived, and kept until the server has them, also across runs.
  static void SetUserProperties(const PropertyMap& properties);
  static void SetUserProperties(const std::vector<Property>& properties);

  /// Hands over the reply as it stands. No `fields` asks for all.
  static void GetProperties(const std::vector<PropertyPreset>& fields, TextCallback onSuccess,
                            ErrorCallback errorCallBack);
  static void GetProperties(std::function<void(const UserProperties&)> onSuccess, ErrorCallback errorCallBack);
  /// A failure calls nothing.
  static void GetInviteCount(std::function<void(int)> onComplete);
};

}  // namespace tavora::vek
