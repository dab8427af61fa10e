// Game time stamps, countdown texts, copies and random picks.
//
// A game time stamp is the seconds from 2000-01-01 00:00 to a reading of the device's local clock. Every stored
// stamp is one, so days begin at local midnight. A day is the local calendar date, year included, counted as the days
// from 2000-01-01: every test of "today" in the game compares such days. What is timed in seconds (energy, unlimited
// energy, daily orders, advertisement cooldowns) also keeps the same count on the UTC clock, and is measured on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/io/json.h"

namespace tavora {

class Node;

namespace ToolHelper {

double ConvertToUnixTimeNow();
double ConvertToUnixTime(DateTime dateTime);
/// The same count of seconds on the UTC clock, which a change of summer time or of time zone does not move.
double ConvertToUtcTimeNow();
/// A moment on both clocks. The local stamp tells the day; the UTC one, which a change of summer time or of time zone
/// does not move, measures the time since. `utc` is 0 in a record from before it was kept.
struct Stamps {
  double local = 0;
  double utc = 0;

  /// The moment that many seconds earlier.
  Stamps Back(double seconds) const { return {local - seconds, utc == 0 ? 0 : utc - seconds}; }
};
/// Now, on the device's clocks.
Stamps StampsNow();
/// The seconds from one moment to another, on the UTC clock when both were stamped on it, else on the local one.
/// Negative when the clock was set back.
double Elapsed(Stamps from, Stamps to = StampsNow());
/// `Elapsed` in whole seconds, toward zero and held within 32 bits.
int SecondsBetween(Stamps from, Stamps to = StampsNow());
/// A stamp outside the calendar is reported to analytics and reads as 2000-01-01.
DateTime ConvertFromUnixTime(double timeStamp);
/// Whole seconds from a stamp to `now`, toward zero and held within 32 bits.
int SecondsBetween(double timeStamp, double now);
/// The day of the device's local date now.
int Today();
/// The day on which a stamp lies.
int DayOf(double timeStamp);
/// Whether the stamp lies on a date before today.
bool IsPassNextDay(double timeStamp);
/// The date of a text such as "2026-03-05 10:00", at 00:00; 0001-01-01 when there is none.
DateTime ToDateTime(const std::string& datetime, char dateSpliter = '-');
/// "01:35" or "01:02:05"; whole days are not shown.
std::string GetTextTime(double sec, bool ignoreHour00 = true);
/// Makes the node active, at its parent's origin and at scale 1.
void SetDefaultTransform(Node& transform);

/// Records hold their members by value, so a copy is deep.
template <class T>
T Clone(const T& source) {
  return source;
}

/// Also copies what the value shares with others.
template <class T>
T CloneJson(const T& source) {
  return json::Parse<T>(json::Dump(source));
}

/// Throws for an empty list.
template <class T>
const T& GetRandomInList(const std::vector<T>& list) {
  return list.at(Rng().Range(0, static_cast<int>(list.size())));
}

}  // namespace ToolHelper
}  // namespace tavora
