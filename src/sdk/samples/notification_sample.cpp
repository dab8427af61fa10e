#include "sdk/samples/notification_sample.h"

#include "platform/notifications.h"

namespace tavora::vek {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr double kDelaySeconds = 10;

}  // namespace

Routine TestAndroidNotification::RequestPermission() {
  if (Service<Notifications>().HasPermission(kPermission)) co_return;
  Service<Notifications>().RequestPermission(kPermission);
  co_await NextFrame();
}

void TestAndroidNotification::RegisterChannel(const std::string& channelId) {
  Service<Notifications>().RegisterChannel(
      {.id = channelId, .name = "Default Channel", .description = "Generic notifications"});
}

void TestAndroidNotification::SendNotification(int id, const std::string& title, const std::string& channelId,
                                               const std::function<void(const std::string&)>& onSent) {
  Service<Notifications>().Schedule({.id = id,
                                     .channelId = channelId,
                                     .title = title,
                                     .body = "Your Text",
                                     .intentData = "Intent data",
                                     .deliveryTime = DateTime::Now().AddSeconds(kDelaySeconds)});
  if (onSent) onSent(std::to_string(id));
}

void SendNotificationController::SendWithAndroid() {
  StartRoutine(TestAndroidNotification::RequestPermission());
  TestAndroidNotification::RegisterChannel(channelId);
  TestAndroidNotification::SendNotification(1, "Test notification", channelId,
                                            [this](const std::string& id) { txtId->SetText(id); });
}

}  // namespace tavora::vek
