/*
 * Turns seconds since 1970 into calendar fields and back, and tells the time in UTC and in local
 * terms. A `DateTime` carries no zone, so the caller must know which one it is in. The clock has
 * three modes: the real time, a virtual local time with a fixed offset, and a virtual UTC time
 * read through the device's zone. What `virtualNow` means thus depends on `systemZone`, which each
 * conversion checks.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/world.h"

namespace tavora {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day Calendar(DateTime time) {
  // Stored stamps can be anything; the calendar type holds years of five digits.
  constexpr double kMostDays = 3'000'000;
  // Rounding down puts moments before 1970 on the right day: -1 second is day -1, 1969-12-31. A
  // stamp that is not finite reads as 1970-01-01.
  const double days = std::isfinite(time.seconds) ? std::floor(time.seconds / kSecondsPerDay) : 0;
  // The clamp comes before the cast, since casting a double that `int` cannot hold is undefined.
  return chrono::sys_days{chrono::days{static_cast<int>(std::clamp(days, -kMostDays, kMostDays))}};
}

// From 0 to 86399, also before 1970: -1 second gives 86399, which reads as 23:59:59.
int SecondOfDay(DateTime time) { return static_cast<int>(time - time.Date()); }

/// Seconds that the device's zone is ahead of UTC at that moment.
double SystemOffsetAt(DateTime utc) {
  const auto whole = static_cast<std::time_t>(utc.seconds);
  std::tm local{};
  localtime_r(&whole, &local);
  return static_cast<double>(local.tm_gmtoff);
}

// The offset is taken at the moment found with today's, then at the moment that one gives: a local time in the hour
// that summer time skips or repeats gets one of the two readings.
DateTime SystemUtcOf(DateTime local, DateTime utcNow) {
  // Say the zone is one hour ahead in winter and two in summer, and it is winter now. For 12:00 on
  // a summer day the guess is 11:00 UTC; the offset there is two hours, which gives 10:00, and the
  // offset at 10:00 confirms it.
  const DateTime guess = local.AddSeconds(-SystemOffsetAt(utcNow));
  return local.AddSeconds(-SystemOffsetAt(local.AddSeconds(-SystemOffsetAt(guess))));
}

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const auto date = chrono::year{year} / month / day;
  // The checks above let through days that a month lacks, such as 30 February; this one turns them
  // down.
  if (!date.ok()) return std::nullopt;
  const auto days = static_cast<double>(chrono::sys_days{date}.time_since_epoch().count());
  return DateTime{days * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + second};
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  int year, month, day, hour, minute, second;
  // All six numbers must be read, or some would be used unset. Whatever follows the seconds, such
  // as a fraction or a "Z", is ignored and shifts nothing.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) != 6)
    return std::nullopt;
  return From(year, month, day, hour, minute, second);
}

DateTime DateTime::Now() { return World::Current().wallClock.Local(); }
DateTime DateTime::UtcNow() { return World::Current().wallClock.Utc(); }

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }
int DateTime::Hour() const { return SecondOfDay(*this) / kSecondsPerHour; }
// Second 45296 of the day is 12:34:56: 45296 / 3600 is 12, the remaining 2096 / 60 is 34, and 56
// are left over.
int DateTime::Minute() const { return SecondOfDay(*this) % kSecondsPerHour / kSecondsPerMinute; }
int DateTime::Second() const { return SecondOfDay(*this) % kSecondsPerMinute; }
DateTime DateTime::Date() const { return {std::floor(seconds / kSecondsPerDay) * kSecondsPerDay}; }

int DateTime::DayOfYear() const {
  const auto date = Calendar(*this);
  // 1 January is day 1, hence the added one; 1 March of a leap year is 31 + 29 + 1 = 61.
  return static_cast<int>((chrono::sys_days{date} - chrono::sys_days{date.year() / 1 / 1}).count()) + 1;
}

std::string DateTime::ToString() const {
  // Fractions of a second are dropped. `Parse` reads this form back for the years 1 to 9999.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

WallClock WallClock::InSystemZone(DateTime localStart) {
  // The start also serves as "now", which only seeds the first guess of the offset. From here on
  // `virtualNow` is UTC, so the local time follows the zone's summer time as the clock advances.
  WallClock clock(SystemUtcOf(localStart, localStart));
  clock.systemZone = true;
  return clock;
}

DateTime WallClock::Utc() const {
  // This has to be tested first, because `virtualNow` is set in this mode too but needs no offset.
  if (systemZone) return *virtualNow;
  // Here `virtualNow` is local: 12:00 with an offset of 7200 seconds is 10:00 UTC.
  if (virtualNow) return virtualNow->AddSeconds(-utcOffset);
  return {chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime WallClock::Local() const {
  if (virtualNow && !systemZone) return *virtualNow;
  const DateTime utc = Utc();
  return utc.AddSeconds(SystemOffsetAt(utc));
}

DateTime WallClock::UtcOf(DateTime local) const {
  if (virtualNow && !systemZone) return local.AddSeconds(-utcOffset);
  return SystemUtcOf(local, Utc());
}

void WallClock::Advance(double seconds) {
  // The real clock moves by itself, so there this does nothing.
  if (virtualNow) virtualNow->seconds += seconds;
}

}  // namespace tavora
