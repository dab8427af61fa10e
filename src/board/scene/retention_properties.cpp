#include "board/scene/retention_properties.h"

#include "engine/core/world.h"
#include "engine/io/preferences.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "platform/analytics.h"

namespace tavora {
namespace {

const std::string DAYS_PLAYER = "days_played";
const std::string RETENT_TYPE = "retent_type";
const std::string PAYING_TYPE = "paying_type";
constexpr int kMostDaysInAYear = 366;

void Report(const std::string& property, const std::string& key, int value) {
  Prefs().SetInt(key, value);
  Service<Analytics>().SetUserProperty(property, std::to_string(value));
}

// Older versions kept the day of the year, which is read as the latest such day up to today.
int DayOfLastVisit(int stored, int today) {
  if (stored > kMostDaysInAYear) return stored;
  const DateTime date = ToolHelper::ConvertFromUnixTime(today * double{kSecondsPerDay});
  const int thisYears = today - date.DayOfYear() + stored;
  return thisYears <= today ? thisYears : thisYears - (date.AddDays(-date.DayOfYear()).DayOfYear());
}

// Kept in the preferences "<property>count" and "<property>stamp". It starts at 0, and grows on the first visit of each
// day by what `growth` makes of the two days; a visit stamped after today is taken as today's.
void CountDays(const std::string& property, int (*growth)(int lastVisit, int today)) {
  const std::string count = property + "count", stamp = property + "stamp";
  const int today = Clock::Today();
  int lastVisit = DayOfLastVisit(Prefs().GetInt(stamp), today);
  Clock::BelieveDay(lastVisit, stamp);
  const bool started = Prefs().HasKey(count);
  if (started && lastVisit == today) return;
  Report(property, count, started ? Prefs().GetInt(count) + growth(lastVisit, today) : 0);
  Prefs().SetInt(stamp, today);
}

}  // namespace

void UpdateRetentionProperties(int playerType) {
  CountDays(RETENT_TYPE, [](int lastVisit, int today) { return today - lastVisit; });
  CountDays(DAYS_PLAYER, [](int, int) { return 1; });
  if (!Prefs().HasKey(PAYING_TYPE))
    Report(PAYING_TYPE, PAYING_TYPE, 0);
  else if (Prefs().GetInt(PAYING_TYPE) != playerType - 1)
    Report(PAYING_TYPE, PAYING_TYPE, playerType - 1);
}

}  // namespace tavora
