// Conversions of stamps and durations, and the save file's scramble.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/date_time.h"

namespace tavora {

namespace Utils {

double ConvertToUnixTime(DateTime dateTime);
DateTime ConvertFromUnixTime(double timeStamp);

/// Toward zero, stopping at the 32-bit limits.
int Saturated(double value);
inline int GetDays(double totalSeconds) { return Saturated(totalSeconds) / kSecondsPerDay; }
/// Not limited to a day.
inline int GetHours(double totalSeconds) { return Saturated(totalSeconds) / kSecondsPerHour; }
inline int GetMinutes(double totalSeconds) { return Saturated(totalSeconds) % kSecondsPerHour / kSecondsPerMinute; }
inline int GetSeconds(double totalSeconds) { return Saturated(totalSeconds) % kSecondsPerMinute; }

/// Combines each 16-bit unit of a UTF-8 text with the repeating 7-bit key. Doing it twice gives the text back.
std::string XOROperator(std::string_view text, std::string_view key);

}  // namespace Utils

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// The first element whose `member` equals `value`, or null.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
  const auto found = std::ranges::find(list, value, member);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace tavora
