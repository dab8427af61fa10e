// Local notifications, and a stand-in that stores its schedule and shows a banner for one that has fallen due.
#pragma once

#include <optional>
#include <set>

#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/io/json.h"

namespace tavora {

class StandInScreen;

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

  std::string id, name, description;
  Importance importance = Importance::Default;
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
  virtual void DismissAllShown() = 0;
  /// The one whose tap opened the game, if any did.
  virtual std::optional<Notification> LastOpened() const = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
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
  void Show(const Notification& notification);
  void Save();

  Template bannerTemplate;
  Ref<StandInScreen> banner;
  std::vector<Notification> scheduled;
  std::optional<Notification> opened;
  std::set<std::string> granted;
  bool justLaunched = true;
};

}  // namespace tavora
