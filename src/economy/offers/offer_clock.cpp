/*
 * Formats the time left, runs the countdown behind the offer labels, and compares stored day
 * numbers with the clock's day.
 */
#include "economy/offers/offer_clock.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"

namespace tavora {
std::string ClockText(double seconds) {
  const auto left = static_cast<float>(std::max(0.0, seconds));
  return fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(left), Utils::GetMinutes(left), Utils::GetSeconds(left));
}

Routine CountDownTo(Moment target, Ref<Text> label, Action atEnd) {
  for (double left; (left = SecondsBetween(Clock::Now(), target)) > 0;) {
    // Rounded up, so 0.4 seconds left still reads 00:00:01 and the label shows no zero while the
    // wait goes on.
    if (label) label->SetText(ClockText(std::ceil(left)));
    co_await RealSeconds(1);
  }
  if (atEnd) atEnd();
}

bool HappenedToday(const std::string& key) { return Prefs().GetInt(key, -1) == Clock::Today(); }
void MarkToday(const std::string& key) { Prefs().SetInt(key, Clock::Today()); }

}  // namespace tavora
