// Schedules the game's reminders: three a day, three for a longer absence, full energy and a recharged generator.
#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "foundation/core/message.h"

namespace tavora {

class PushNotificationController : public Singleton<PushNotificationController>, public IMessageHandle {
 public:
  static constexpr const char* ChannelId = "game_channel0";
  static constexpr const char* ReminderChannelId = "reminder_channel1";
  static constexpr const char* NewsChannelId = "news_channel2";

  PushNotificationController() { keepAcrossScenes = true; }

  void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, int id, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon);
  void CancelNotification(int notificationId);
  /// The daily and the return reminders.
  void InitLocalPush();
  /// Plans the reminder anew, for the first empty generator on the board.
  void ReSetNoti_ItemRecharged();
  /// Replaces today's morning reminder by a plain greeting.
  void PushNormalMorningNotification();
  void Handle(const Message& message) override;

 private:
  void Start() override;
  void Remind(int id, const char* channel, const std::string& title, const std::string& body, DateTime when);
  void RemindOfFullEnergy();
};

}  // namespace tavora
