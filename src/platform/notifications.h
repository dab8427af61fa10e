// Local notifications, and a stand-in that stores its schedule and shows a banner for each one that falls due.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/io/json.h"

namespace tavora {

class StandInScreen;

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  /// How a notification of the channel appears: in the list only, or also over what is on screen.
  enum class Style { Default, Popup };
  /// What the lock screen shows of it.
  enum class Privacy { Private, Public, Secret };

  std::string id, name, description;
  Importance importance = Importance::Default;
  Style style = Style::Default;
  bool showsBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  bool highPriority = false;
  Privacy privacy = Privacy::Private;
  /// Milliseconds, alternately waiting and vibrating.
  std::vector<int> vibrationPattern;
};

struct Notification {
  int id = 0;
  std::string channelId, title, body, intentData, smallIcon, largeIcon;
  /// Local time.
  DateTime deliveryTime;
  std::optional<int> badgeNumber;
  bool reschedule = false;
  /// Otherwise one that falls due while the game runs expires unseen.
  bool showInForeground = true;

  void Fields(json::Archive& archive) {
    JSON_MEMBERS(archive, id, channelId, title, body, intentData, smallIcon, largeIcon, badgeNumber, reschedule,
                 showInForeground);
    archive.Member("deliveryTime", deliveryTime.seconds);
  }
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Replaces a scheduled one of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  /// Clears the game's notifications from the system's list.
  virtual void DismissAllShown() = 0;
  /// The one whose tap opened the game, if any did.
  virtual std::optional<Notification> LastOpened() const = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;

  /// A tap on a notification brought the running game forward: `LastOpened` is now that one.
  Event<> onOpened;
};

class StandInNotifications : public Notifications, public System {
 public:
  explicit StandInNotifications(Template bannerTemplate);

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override;
  void DismissAllShown() override;
  std::optional<Notification> LastOpened() const override { return opened; }
  bool HasPermission(const std::string& permission) const override { return granted.contains(permission); }
  void RequestPermission(const std::string& permission) override;

  const std::vector<Notification>& Scheduled() const { return scheduled; }
  std::vector<NotificationChannel> channels;
  /// For tests.
  bool refusesPermission = false;

 private:
  void BeforeUpdate() override;
  /// As a phone shows what fell due while the game was away, whatever the notification asked of the foreground.
  void Suspend() override { away = true; }
  void Show(const Notification& notification);
  void Save();

  Template bannerTemplate;
  Ref<StandInScreen> banner;
  std::vector<Notification> scheduled;
  /// Due and not yet shown, one banner after the other.
  std::deque<Notification> waiting;
  std::optional<Notification> opened;
  std::set<std::string> granted;
  /// In real seconds: when the schedule is next compared with the clock.
  double nextLook = 0;
  bool away = true;
};

}  // namespace tavora
