// Reports, when it starts, the notification whose tap opened the application, and again each time that a tap on a
// notification brings the running application forward.
#pragma once

#include "engine/core/world.h"

namespace tavora::vek {

struct NotificationEvents {
  /// With a line that says what was found.
  Event<const std::string&> OnLog;
  Event<const std::exception&> OnException;
};

class NotificationManager : public Component {
 public:
  static NotificationEvents& Events() { return WorldState<NotificationEvents>(); }

  void GetLastNotification();

 private:
  void Start() override;
};

}  // namespace tavora::vek
