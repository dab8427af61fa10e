// The sample of local notifications: it schedules one, whose tap `NotificationManager` then reports.
#pragma once

#include "engine/ui/text.h"

namespace tavora::vek {

struct TestAndroidNotification {
  static Routine RequestPermission();
  static void RegisterChannel(const std::string& channelId);
  /// Due in ten seconds. `onSent` gets the id as text.
  static void SendNotification(int id, const std::string& title, const std::string& channelId,
                               const std::function<void(const std::string&)>& onSent);
};

class SendNotificationController : public Component {
 public:
  std::string channelId = "demo_notification";
  Ref<Text> txtId;

 private:
  void Start() override { SendWithAndroid(); }
  void SendWithAndroid();
};

}  // namespace tavora::vek
