/*
 * Plans local notifications through the platform's Notifications service; the reminders go through
 * Remind and SendNotification. Start registers the channels, then after a short delay plans the
 * daily and return reminders and subscribes to OnLoadingCompleted. That message leads Handle to
 * plan the energy and generator reminders from the current record, but only in the decoration
 * scene. Cancelling goes by the id alone, so the ids in the tables below decide which reminder is
 * meant.
 */
#include "foundation/notify/push_notification_controller.h"

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "engine/assets/localization.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "platform/notifications.h"

namespace tavora {
namespace {

struct Reminder {
  int id;
  const char* title;
  const char* body;
  int hour;
  int minute = 0;

  // Counts from midnight of the given day, so the time of day in the argument is dropped: 11:55 is
  // 11 * 3600 + 55 * 60 = 42900 seconds after midnight.
  DateTime On(DateTime day) const { return day.Date().AddSeconds(hour * kSecondsPerHour + minute * kSecondsPerMinute); }
};

// Has the id and the time of the first daily slot, so the two stand for one reminder rather than
// two.
constexpr Reminder kMorning{8, "PushNotificationType_Noti_Morning_title", "PushNotificationType_Noti_Morning_des", 8,
                            30};
constexpr Reminder kDaily[] = {
    {8, "PushNotificationType_Noti_Piggy_Bank_title", "PushNotificationType_Noti_Piggy_Bank_des", 8, 30},
    {12, "PushNotificationType_Noti_Noon_title", "PushNotificationType_Noti_Noon_des", 11, 55},
    {20, "PushNotificationType_Noti_Night_title", "PushNotificationType_Noti_Night_des", 20, 30},
};
// The id of each is also the number of days that it lies ahead.
constexpr Reminder kReturn[] = {
    {3, "PushNotificationType_noti_D3_title", "PushNotificationType_noti_D3_des", 20},
    {7, "PushNotificationType_noti_D7_title", "PushNotificationType_noti_D7_des", 20},
    {15, "PushNotificationType_noti_D15_title", "PushNotificationType_noti_D15_des", 20},
};

// These share one number space with the ids in the tables above, so a new reminder needs a number
// that none of them uses.
constexpr int kEnergyFullId = 1;
constexpr int kRechargedId = 9;
constexpr const char* kCroissants = " \U0001F950\U0001F950\U0001F950";
constexpr const char* kRaisedHands = " \U0001F64B\u200D\u200D\u2642\uFE0F\U0001F64B\u200D\u2640\uFE0F";
constexpr double kSettleSeconds = 7;
constexpr double kShortestLead = 180 * kSecondsPerMinute;
constexpr int kFirstWakingHour = 8, kLastWakingHour = 22;
constexpr int kVibrationMilliseconds = 100;

Notifications& Manager() { return Service<Notifications>(); }

// Every channel pops up, shows a badge and vibrates once, briefly.
NotificationChannel Channel(std::string id, std::string name, std::string description) {
  return {.id = std::move(id),
          .name = std::move(name),
          .description = std::move(description),
          .style = NotificationChannel::Style::Popup,
          .showsBadge = true,
          .enableLights = false,
          .enableVibration = true,
          .highPriority = false,
          .privacy = NotificationChannel::Privacy::Public,
          .vibrationPattern = {0, kVibrationMilliseconds}};
}

}  // namespace

void PushNotificationController::Start() {
  // The channels come first, since the reminders planned later name them by id.
  Manager().RegisterChannel(Channel(ChannelId, "Default Game Channel", "Generic notifications"));
  Manager().RegisterChannel(Channel(NewsChannelId, "News Channel", "News feed notifications"));
  Manager().RegisterChannel(Channel(ReminderChannelId, "Reminder Channel", "Reminder notifications"));
  Manager().DismissAllShown();
  Invoke(Seconds(kSettleSeconds), [this] {
    InitLocalPush();
    MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this);
  });
}

void PushNotificationController::SendNotification(const std::string& title, const std::string& body,
                                                  DateTime deliveryTime, std::optional<int> badgeNumber,
                                                  bool reschedule, int id, const std::string& channelId,
                                                  const std::string& smallIcon, const std::string& largeIcon) {
  Manager().Schedule({.id = id,
                      .channelId = channelId.empty() ? ChannelId : channelId,
                      .title = title,
                      .body = body,
                      .smallIcon = smallIcon,
                      .largeIcon = largeIcon,
                      .deliveryTime = deliveryTime,
                      .badgeNumber = badgeNumber,
                      .reschedule = reschedule});
}

// The id also serves as the badge number, so reminder 12 asks for a badge of 12.
void PushNotificationController::Remind(int id, const char* channel, const std::string& title, const std::string& body,
                                        DateTime when) {
  SendNotification(title, body, when, id, false, id, channel, "icon_small", "icon_big");
}

void PushNotificationController::CancelNotification(int notificationId) { Manager().Cancel(notificationId); }

void PushNotificationController::InitLocalPush() {
  const DateTime now = DateTime::Now();
  for (const Reminder& slot : kDaily) {
    // A slot whose time has come moves to tomorrow; one still ahead but less than three hours away
    // is dropped, not moved. At 10:00 the 8:30 slot goes to tomorrow, 11:55 is skipped and 20:30
    // stays today.
    const DateTime when = slot.On(now) <= now ? slot.On(now.AddDays(1)) : slot.On(now);
    if (when - now >= kShortestLead) Remind(slot.id, ChannelId, Tr(slot.title), Tr(slot.body), when);
  }
  for (const Reminder& slot : kReturn)
    Remind(slot.id, ChannelId, Tr(slot.title), Tr(slot.body), slot.On(now.AddDays(slot.id)));
}

void PushNotificationController::PushNormalMorningNotification() {
  Remind(kMorning.id, ChannelId, Tr(kMorning.title), Tr(kMorning.body), kMorning.On(DateTime::Now()));
}

void PushNotificationController::Handle(const Message&) {
  if (SceneController::Instance().currentScene != kDecorationScene) return;
  RemindOfFullEnergy();
  ReSetNoti_ItemRecharged();
}

void PushNotificationController::RemindOfFullEnergy() {
  const double missing = 1.0 * DataController::ENERGY_MAX - Store().Energy();
  if (missing <= 0) return;
  // Cancelled before the hour is tested, so a time outside waking hours leaves no older reminder
  // standing.
  CancelNotification(kEnergyFullId);
  // One cooldown, in seconds, for each missing point: 30 missing at 120 seconds each would be full
  // in an hour.
  const DateTime full = DateTime::Now().AddSeconds(missing * DataController::ENERGY_COOLDOWN);
  // Compares whole hours, so 22:59 still passes while 23:00 and 7:59 do not.
  if (full.Hour() < kFirstWakingHour || full.Hour() > kLastWakingHour) return;
  Remind(kEnergyFullId, ReminderChannelId, Tr("txt_Noti_EnergyFull_title"), Tr("txt_Noti_EnergyFull_des") + kCroissants,
         full);
}

void PushNotificationController::ReSetNoti_ItemRecharged() {
  CancelNotification(kRechargedId);
  for (const ItemRecord& item : Store().GetGameData().IIDOnBoard) {
    // Only items that have run out count: a zero stamp or any drops left rules an item out.
    if (item->DropItemTimeStamp.local == 0 || item->CurrentItemCandrop != 0) continue;
    const ItemDataBase* definition = Store().GetItemDataBase(item->ID);
    if (!definition || definition->ItemType != item_kind::kGenerator) continue;
    if (item->DropItemTimeStamp.local == -1) return;
    // MaxStack times StackRecharge seconds from now; the leading 1.0 has the product formed in
    // double.
    const DateTime ready = DateTime::Now().AddSeconds(1.0 * definition->MaxStack * definition->StackRecharge);
    Remind(kRechargedId, NewsChannelId, Tr("txt_Noti_Recharged_title", {Tr("name_" + item->ID)}),
           Tr("txt_Noti_Recharged_des") + kRaisedHands, ready);
    // Leaves after the first match, because the one id stands for a single reminder.
    return LogInfo("ReSetNoti_ItemRecharged: {} _ {:02}:{:02}", item->ID, ready.Hour(), ready.Minute());
  }
}

}  // namespace tavora
