#include "foundation/core/tool_helper.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/strings.h"
#include "foundation/core/utils.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora::ToolHelper {

double ConvertToUnixTimeNow() { return ConvertToUnixTime(DateTime::Now()); }

double ConvertToUnixTime(DateTime dateTime) { return Utils::ConvertToUnixTime(dateTime); }

DateTime ConvertFromUnixTime(double timeStamp) {
  const DateTime time = Utils::ConvertFromUnixTime(timeStamp);
  if (time >= *DateTime::From(1, 1, 1) && time <= *DateTime::From(9999, 12, 31, 23, 59, 59)) return time;
  if (auto* service = FirebaseServiceController::TryInstance()) service->LogEvent("ErrorConvertFromUnixTime");
  return Utils::ConvertFromUnixTime(0);
}

int SecondsBetween(double timeStamp, double now) { return Utils::Saturated(now - timeStamp); }

double ConvertToUtcTimeNow() { return ConvertToUnixTime(DateTime::UtcNow()); }

Stamps StampsNow() { return {ConvertToUnixTimeNow(), ConvertToUtcTimeNow()}; }

double Elapsed(Stamps from, Stamps to) {
  if (from.utc == 0 || to.utc == 0) return to.local - from.local;
  return to.utc - from.utc;
}

int SecondsBetween(Stamps from, Stamps to) { return Utils::Saturated(Elapsed(from, to)); }

int Today() { return DayOf(ConvertToUnixTimeNow()); }

int DayOf(double timeStamp) {
  return static_cast<int>(std::floor(ConvertToUnixTime(ConvertFromUnixTime(timeStamp).Date()) / kSecondsPerDay));
}

bool IsPassNextDay(double timeStamp) { return DayOf(timeStamp) < Today(); }

DateTime ToDateTime(const std::string& datetime, char dateSpliter) {
  std::vector<int> numbers;
  for (const std::string& piece : Split(Split(Trim(datetime), ' ').front(), dateSpliter))
    numbers.push_back(ParseNumber<int>(piece).value_or(0));
  numbers.resize(3);
  return DateTime::From(numbers[0], numbers[1], numbers[2]).value_or(*DateTime::From(1, 1, 1));
}

std::string GetTextTime(double sec, bool ignoreHour00) {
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
