#include "platform/notifications.h"

#include "engine/assets/pictures.h"
#include "engine/core/strings.h"
#include "engine/io/storage.h"
#include "engine/ui/rasterizer.h"
#include "platform/stand_in_screen.h"

namespace tavora {
namespace {

constexpr const char* kScheduleFile = "notifications.json";
constexpr double kBannerSeconds = 6;
// Turning the clock into local time every frame is not free, and a banner is none the worse for showing a moment late.
constexpr double kLookEverySeconds = 1;

// A phone draws a notification with its own emoji; the game's fonts have none. An emoji that the game has a picture
// for, named after its code point, shows as that picture; the others are left out, with the joiner and the signs
// that only combine them.
std::string WithShownEmoji(const std::string& text) {
  std::u32string characters = DecodeUtf8(text);
  std::string shown;
  for (const char32_t c : characters) {
    if (c == U'\u200D' || c == U'♂' || c == U'♀') continue;
    if (Service<Rasterizer>().HasGlyph(c)) {
      shown += EncodeUtf8(std::u32string(1, c));
    } else if (const std::string picture = fmt::format("emoji_{:x}", static_cast<std::uint32_t>(c));
               Pictures().Has(picture)) {
      shown += "<sprite=" + picture + ">";
    }
  }
  return shown;
}

}  // namespace

StandInNotifications::StandInNotifications(Template recipe) : bannerTemplate(std::move(recipe)) {
  try {
    scheduled = json::Parse<std::vector<Notification>>(DataFolder().Read(kScheduleFile).value_or("[]"));
  } catch (const std::runtime_error& error) {
    DataFolder().KeepDamaged(kScheduleFile, error.what(), "an empty schedule");
  }
}

void StandInNotifications::Schedule(const Notification& notification) {
  Cancel(notification.id);
  scheduled.insert(std::ranges::upper_bound(scheduled, notification.deliveryTime, {}, &Notification::deliveryTime),
                   notification);
  nextLook = 0;
  Save();
}

void StandInNotifications::Cancel(int id) {
  if (std::erase_if(scheduled, [=](const Notification& entry) { return entry.id == id; })) Save();
}

// The stand-in keeps no list: its banners are the heads-up that a phone shows, and show their full time.
void StandInNotifications::DismissAllShown() {}

void StandInNotifications::RequestPermission(const std::string& permission) {
  if (!refusesPermission) granted.insert(permission);
}

void StandInNotifications::BeforeUpdate() {
  if (!away && waiting.empty() && Time().realNow < nextLook) return;
  nextLook = Time().realNow + kLookEverySeconds;
  const bool fellDueWhileAway = std::exchange(away, false);
  const DateTime now = DateTime::Now();
  while (!scheduled.empty() && scheduled.front().deliveryTime <= now) {
    const Notification due = scheduled.front();
    Cancel(due.id);
    if (fellDueWhileAway || due.showInForeground) waiting.push_back(due);
  }
  // The next one shows in the frame in which it falls due, unless the clock is set meanwhile.
  if (!scheduled.empty()) nextLook = std::min(nextLook, Time().realNow + (scheduled.front().deliveryTime - now));
  if (banner || waiting.empty()) return;
  Show(waiting.front());
  waiting.pop_front();
}

void StandInNotifications::Show(const Notification& notification) {
  banner = StandInScreen::Open(bannerTemplate);
  banner->title->SetText(WithShownEmoji(notification.title));
  banner->detail->SetText(WithShownEmoji(notification.body));
  banner->onAccept.Subscribe(*this, [this, notification] {
    opened = notification;
    banner->Close();
    onOpened();
  });
  banner->Invoke(RealSeconds(kBannerSeconds), [shown = banner] { shown->Close(); });
}

void StandInNotifications::Save() {
  DataFolder().Stage(kScheduleFile, [this] { return json::Dump(scheduled); });
}

}  // namespace tavora
