#include "sdk/notify/notification_manager.h"

#include "platform/notifications.h"
#include "sdk/analytics/vek_analytics.h"

namespace tavora::vek {

void NotificationManager::Start() {
  GetLastNotification();
  Service<Notifications>().onOpened.Subscribe(*this, [this] { GetLastNotification(); });
}

void NotificationManager::GetLastNotification() {
  try {
    const std::optional<Notification> opened = Service<Notifications>().LastOpened();
    if (!opened) return Events().OnLog("GetLastNotificationIntent = null");
    const std::string notificationId = std::to_string(opened->id);
    VekAnalytics::NotificationLocalClickLog(opened->channelId, notificationId, opened->intentData, opened->title,
                                            opened->deliveryTime);
    Events().OnLog(fmt::format("Channel: {0} - NotificationId: {1} - {2}", opened->channelId, notificationId,
                               opened->deliveryTime.ToString()));
  } catch (const std::exception& failure) {
    LogException(failure, "NotificationManager");
    Events().OnException(failure);
  }
}

}  // namespace tavora::vek
