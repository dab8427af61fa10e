/*
 * Combines the ads controller's views, quota and cooldown with the clock to tell whether and when
 * a placement can be watched. `ViewsLeft` counts through `ViewsToday`, and `AwaitVideo` asks again
 * each second until `CanWatch` agrees.
 */
#include "economy/ads/video_placements.h"

#include <cmath>

#include "economy/ads/ads_controller.h"
#include "economy/offers/offer_clock.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "platform/analytics.h"

namespace tavora {

bool CanWatch(const std::string& placement) { return Ads().CanShowAds(placement) && Ads().IsRewardVideoAdsReady(); }

bool CanWatchWithinQuota(const std::string& placement) {
  return Ads().CanShowAdsWithQuota(placement) && Ads().IsRewardVideoAdsReady();
}

int ViewsToday(const std::string& placement) {
  // Asking makes the counter forget an earlier day's views.
  Ads().CanShowAdsWithQuota(placement);
  return Ads().GetAdsDataByName(placement).adsCount;
}

int ViewsLeft(const std::string& placement) {
  // Held at zero: with a quota of 5 and a count of 6 the answer is 0, not -1.
  return std::max(0, AdsController::GetAdsSettingByName(placement).adsQuota - ViewsToday(placement));
}

// A negative cooldown counts as zero, so the result lies at least one second ahead.
Moment CooldownEnd(const std::string& placement) {
  // The seconds are rounded down, so one more is sure to be past the end.
  return Clock::Now().Later(std::max(0, Ads().GetAdsCooldownSecond(placement)) + 1);
}

void LogVideoOffered(const std::string& placement) {
  Service<Analytics>().LogEvent("ads_show", {{"source", placement}});
}

// The placement is taken by value because the routine outlives the call that started it. The body
// runs before the first test, so `then` comes after at least one second. Views left are read anew
// each round, so the label can change from the time until midnight to the cooldown.
Routine AwaitVideo(std::string placement, Ref<Text> label, Action then) {
  do {
    const double left = ViewsLeft(placement) > 0 ? Ads().GetAdsCooldownSecond(placement)
                                                 : std::ceil(SecondsBetween(Clock::Now(), Clock::NextMidnight()));
    if (label) label->SetText(ClockText(left));
    co_await RealSeconds(1);
  } while (!CanWatch(placement));
  then();
}

}  // namespace tavora
