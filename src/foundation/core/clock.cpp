#include "foundation/core/clock.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"

namespace tavora::Clock {
namespace {

constexpr double kHalfDay = kSecondsPerDay / 2.0;
// A stamp of the preferences without its UTC reading is a 32-bit number, which present-day stamps round to 64 s: so
// much after now is only rounding.
constexpr double kRoundingOfALocalStamp = 64;
// A UTC reading is kept to the millisecond, so a stamp written a moment ago can read as a little after now. It is taken
// as now without a word: that is rounding, not a clock set back.
constexpr double kRoundingOfAUtcStamp = 1;

std::string UtcKey(std::string_view key) { return std::string(key) + kUtcTwinSuffix; }

// Strictly after now, on the local calendar.
Moment NextMultipleOf(double period) { return AtLocal((std::floor(Now().local / period) + 1) * period); }

}  // namespace

Moment Now() {
  const WallClock& clock = World::Current().wallClock;
  return {ToolHelper::ConvertToUnixTime(clock.Local()), ToolHelper::ConvertToUnixTime(clock.Utc())};
}

Moment AtLocal(double local) {
  const DateTime utc = World::Current().wallClock.UtcOf(Utils::ConvertFromUnixTime(local));
  return {local, ToolHelper::ConvertToUnixTime(utc)};
}

bool Believe(Moment& stamp, std::string_view field) {
  const Moment now = Now();
  const double ahead = -SecondsBetween(stamp, now);
  if (stamp.HasUtc() && std::abs(stamp.local - stamp.utc) > kMostZoneOffset) {
    LogWarning("{}: its local and UTC readings lie {:.0f} h apart; it starts again from now", field,
               std::abs(stamp.local - stamp.utc) / kSecondsPerHour);
  } else if (ahead <= (stamp.HasUtc() ? 0 : kRoundingOfALocalStamp)) {
    return false;
  } else if (!stamp.HasUtc() || ahead > kRoundingOfAUtcStamp) {
    LogWarning("{} lies {:.0f} s after now; it is taken as now", field, ahead);
  }
  stamp = now;
  return true;
}

double Since(Moment& stamp, std::string_view field) {
  Believe(stamp, field);
  return SecondsBetween(stamp, Now());
}

int WholeSecondsSince(Moment& stamp, std::string_view field) { return Utils::Saturated(Since(stamp, field)); }

int Today() { return DayOf(Now().local); }

int DayOf(double local) {
  return static_cast<int>(
      std::floor(ToolHelper::ConvertToUnixTime(ToolHelper::ConvertFromUnixTime(local).Date()) / kSecondsPerDay));
}

bool BelieveDay(int& day, std::string_view field) {
  const int today = Today();
  if (day <= today) return false;
  LogWarning("{} is {} days after today; it is taken as today", field, day - today);
  day = today;
  return true;
}

Moment NextMidnight() { return NextMultipleOf(kSecondsPerDay); }
Moment NextNoonOrMidnight() { return NextMultipleOf(kHalfDay); }

Moment ReadPref(std::string_view key, Moment fallback) {
  if (!Prefs().HasKey(key)) return fallback;
  // A few stamps were kept as text, in full.
  const float number = Prefs().GetFloat(key, NAN);
  const double local = std::isnan(number) ? ParseNumber<double>(Prefs().GetString(key)).value_or(0) : number;
  return {local, ParseNumber<double>(Prefs().GetString(UtcKey(key))).value_or(0)};
}

void WritePref(std::string_view key, Moment moment) {
  Prefs().SetFloat(key, static_cast<float>(moment.local));
  Prefs().SetString(UtcKey(key), fmt::format("{:.3f}", moment.utc));
}

Moment BelievePref(std::string_view key, Moment fallback) {
  Moment stamp = ReadPref(key, fallback);
  if (Prefs().HasKey(key) && Believe(stamp, key)) WritePref(key, stamp);
  return stamp;
}

}  // namespace tavora::Clock
