#include "economy/offers/offer_clock.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

double NextMultipleOf(double period) { return (std::floor(ToolHelper::ConvertToUnixTimeNow() / period) + 1) * period; }

}  // namespace

std::string ClockText(double seconds) {
  const auto left = static_cast<float>(std::max(0.0, seconds));
  return fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(left), Utils::GetMinutes(left), Utils::GetSeconds(left));
}

double NextMidnight() { return NextMultipleOf(kSecondsPerDay); }
double NextNoonOrMidnight() { return NextMultipleOf(kSecondsPerDay / 2); }

Routine CountDownTo(double target, Ref<Text> label, Action atEnd) {
  for (double left; (left = target - ToolHelper::ConvertToUnixTimeNow()) > 0;) {
    if (label) label->SetText(ClockText(std::ceil(left)));
    co_await RealSeconds(1);
  }
  if (atEnd) atEnd();
}

bool HappenedToday(const std::string& key) { return Prefs().GetInt(key, -1) == ToolHelper::Today(); }
void MarkToday(const std::string& key) { Prefs().SetInt(key, ToolHelper::Today()); }

}  // namespace tavora
