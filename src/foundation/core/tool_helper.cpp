/*
 * Turns game time stamps into dates and texts, reads dates from text and resets a node's
 * placement. The stamp conversions rest on Utils; ConvertFromUnixTime adds a range check, so its
 * callers get a date within the years 1 to 9999 or the fallback.
 */
#include "foundation/core/tool_helper.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/strings.h"
#include "foundation/core/clock.h"
#include "foundation/core/utils.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora::ToolHelper {

double ConvertToUnixTime(DateTime dateTime) { return Utils::ConvertToUnixTime(dateTime); }

DateTime ConvertFromUnixTime(double timeStamp) {
  const DateTime time = Utils::ConvertFromUnixTime(timeStamp);
  if (time >= *DateTime::From(1, 1, 1) && time <= *DateTime::From(9999, 12, 31, 23, 59, 59)) return time;
  // The service may not exist yet; then only the report is left out.
  if (auto* service = FirebaseServiceController::TryInstance()) service->LogEvent("ErrorConvertFromUnixTime");
  return Utils::ConvertFromUnixTime(0);
}

// Dates are compared, not spans of 24 hours: a stamp of 23:59 yesterday already counts at 00:01
// today.
bool IsPassNextDay(double timeStamp) { return Clock::DayOf(timeStamp) < Clock::Today(); }

DateTime ToDateTime(const std::string& datetime, char dateSpliter) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(Split(Trim(datetime), ' ').front(), dateSpliter))
    numbers.push_back(ParseNumber<int>(piece).value_or(0));
  // Missing parts become 0 and surplus ones are cut off. "2026-03" gives 2026, 3 and 0, which is
  // no date and so reads as 0001-01-01.
  numbers.resize(3);
  return DateTime::From(numbers[0], numbers[1], numbers[2]).value_or(*DateTime::From(1, 1, 1));
}

std::string GetTextTime(double sec, bool ignoreHour00) {
  // Rounding to milliseconds first keeps a tiny shortfall from costing a second: 94.9999 becomes
  // 95 and shows as 01:35, not 01:34. Negative times count as 0.
  const DateTime time{std::max(Utils::Saturated(std::round(sec * 1000) / 1000), 0) * 1.0};
  const std::string hours = time.Hour() == 0 && ignoreHour00 ? "" : fmt::format("{:02}:", time.Hour());
  return fmt::format("{}{:02}:{:02}", hours, time.Minute(), time.Second());
}

void SetDefaultTransform(Node& transform) {
  transform.SetActive(true);
  transform.SetLocalPosition(Vec2{0});
  transform.scale = Vec2{1};
}

}  // namespace tavora::ToolHelper
