/*
 * Runs the gift icon as a cycle of waiting, showing and resting, stepped once a second by
 * AppearanceLoop. Two stamps, for the last appearance and the last departure, drive it; they are
 * held in members and mirrored in preferences, which is how RestorePhase picks the cycle up after
 * a restart. A tap hides the icon and writes the departure stamp too.
 */
#include "board/lucky_gift/ingame_lucky_gift.h"

#include "board/items/item_clocks.h"
#include "economy/ads/ads_controller.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/utils.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora {
namespace {

constexpr const char* kLastActiveKey = "TimeStampIGLGLastActive";
constexpr const char* kLastDeactiveKey = "TimeStampIGLGLastDeactive";

Moment WriteStampNow(const char* key) {
  const Moment now = Clock::Now();
  Clock::WritePref(key, now);
  return now;
}

}  // namespace

Routine IngameLuckyGift::AppearanceLoop() {
  RestorePhase();
  while (true) {
    co_await Seconds(1);
    const bool offered = CanOffer();
    if (offered) Advance();
    const bool shown = offered && phase == Phase::Showing;
    // Tested before SetActive, so the sound plays on the change from hidden to shown and not again
    // each second.
    if (shown && !goGift->ActiveSelf()) PlaySound("sfx_bubble_spawn");
    goGift->SetActive(shown);
  }
}

void IngameLuckyGift::RestorePhase() {
  TimeStampIGLGLastActive = Clock::BelievePref(kLastActiveKey);
  TimeStampIGLGLastDeactive = Clock::BelievePref(kLastDeactiveKey);
  if (SecondsBetween(TimeStampIGLGLastActive, Clock::Now()) < kShownSeconds) phase = Phase::Showing;
  // Runs last so that resting wins: an icon shown 10 seconds ago and gone 5 seconds ago, with a
  // 60-second cooldown, passes both tests and must stay hidden.
  if (!HasRested()) phase = Phase::Resting;
}

bool IngameLuckyGift::HasRested() const {
  return SecondsBetween(TimeStampIGLGLastDeactive, Clock::Now()) >=
         AdsController::GetAdsSettingByName(adsName).adsCooldown;
}

void IngameLuckyGift::Advance() {
  FirebaseServiceController::Instance().LogAdsShow(adsName);
  if (phase == Phase::Waiting) {
    phase = Phase::Showing;
    TimeStampIGLGLastActive = WriteStampNow(kLastActiveKey);
  }
  if (phase == Phase::Showing) CountDown();
  if (phase == Phase::Resting && HasRested()) phase = Phase::Waiting;
}

void IngameLuckyGift::CountDown() {
  const int left = Utils::Saturated(kShownSeconds - SecondsBetween(TimeStampIGLGLastActive, Clock::Now()));
  // With 15 seconds left the clock is filled to 1 - 15/20 = 0.25.
  MaskClock->fillAmount = 1 - static_cast<float>(left) / kShownSeconds;
  txtCoolDown->SetText(left);
  if (left > 0) return;
  phase = Phase::Resting;
  MarkGone();
}

void IngameLuckyGift::MarkGone() { TimeStampIGLGLastDeactive = WriteStampNow(kLastDeactiveKey); }

void IngameLuckyGift::OnClickFreeGift() {
  goGift->SetActive(false);
  MarkGone();
  WatchForGift();
}

}  // namespace tavora
