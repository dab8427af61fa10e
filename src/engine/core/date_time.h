// A calendar reading without a time zone, and the wall clock that gives such readings.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace tavora {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

struct DateTime {
  /// Since 1970-01-01 00:00 on the same calendar.
  double seconds = 0;

  /// None for a date that the calendar does not have.
  static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  /// Reads "2026-03-05T10:00:00".
  static std::optional<DateTime> Parse(const std::string& text);
  /// The device's local time.
  static DateTime Now();
  static DateTime UtcNow();

  int Year() const;
  int Month() const;
  int Day() const;
  /// 1 on the first of January.
  int DayOfYear() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 00:00 of the same day.
  DateTime Date() const;
  /// "2026-03-05T10:00:00".
  std::string ToString() const;

  DateTime AddSeconds(double amount) const { return {seconds + amount}; }
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  /// The difference in seconds.
  double operator-(DateTime other) const { return seconds - other.seconds; }
  auto operator<=>(const DateTime&) const = default;
};

/// The system's clock, or a virtual one that moves only when told to. A virtual clock keeps a fixed offset from UTC
/// unless it follows the system's zone.
class WallClock {
 public:
  WallClock() = default;
  explicit WallClock(DateTime virtualStart) : virtualNow(virtualStart) {}
  /// A virtual clock at that local time of the system's zone (the `TZ` variable, as for the system's clock), whose
  /// local reading then follows that zone's summer time as it runs.
  static WallClock InSystemZone(DateTime localStart);

  DateTime Local() const;
  DateTime Utc() const;
  /// The UTC reading of a local one, by the offset in force at that moment, which may differ from today's.
  DateTime UtcOf(DateTime local) const;
  /// Moves a virtual clock; the system's moves by itself.
  void Advance(double seconds);
  /// Sets how far a virtual clock of a fixed offset is ahead of UTC, keeping its local reading: a change of summer time
  /// or of time zone. It starts at 0.
  void SetUtcOffset(double seconds) { utcOffset = seconds; }

 private:
  /// The local reading of a fixed offset; the UTC reading when following the system's zone.
  std::optional<DateTime> virtualNow;
  double utcOffset = 0;
  bool systemZone = false;
};

}  // namespace tavora
