// Game time stamps, countdown texts, copies and random picks.
//
// A game time stamp is the seconds from 2000-01-01 00:00 to a reading of a clock. Now, days and the time between two
// moments are the `Clock`'s.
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

double ConvertToUnixTime(DateTime dateTime);
/// A stamp outside the calendar is reported to analytics and reads as 2000-01-01.
DateTime ConvertFromUnixTime(double timeStamp);
/// Whether a local stamp lies on a date before today: the one test of "an earlier day" in the game.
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
