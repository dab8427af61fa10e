/*
 * Checks every ten seconds whether a gift can be offered, and shows or hides the bubble
 * accordingly. A click starts a video, whose callbacks grant the gift, present it and reset the
 * claim flag.
 */
#include "progression/decoration/character_gift.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "progression/decoration/lucky_gift.h"

namespace tavora {
namespace {

constexpr int kFirstLevel = 5;
constexpr float kCheckSeconds = 10;
constexpr float kPulseScale = 1.15f;

}  // namespace

void CharacterGift::Start() {
  // Read before the loop starts, because Pulse scales the icon relative to this size and brings it
  // back to it.
  originGiftScale = giftPopUp->Child(0).scale;
  StartRoutine(AppearanceLoop());
}

bool CharacterGift::CanOffer() const { return Store().Level() >= kFirstLevel && CanWatch(adsName); }

Routine CharacterGift::AppearanceLoop() {
  bool reported = false;
  while (true) {
    co_await Seconds(kCheckSeconds);
    giftPopUp->SetActive(CanOffer());
    if (!giftPopUp->ActiveSelf()) continue;
    // Logged at the first appearance only, however often the bubble comes back.
    if (!std::exchange(reported, true)) FirebaseServiceController::Instance().LogAdsShow(adsName);
    Pulse();
  }
}

void CharacterGift::Pulse() {
  tween::Scale(*giftPopUp, kPulseScale, 0.25f).SetEase(Ease::OutBack).Ambient();
  tween::Scale(*giftPopUp, 1, 0.2f).SetDelay(0.2f).Ambient();
  Node& icon = giftPopUp->Child(0);
  // The icon's pulse ends at 5.25 + 0.25 = 5.5 seconds, before the next check can start another.
  tween::Scale(icon, originGiftScale * kPulseScale, 0.3f).SetDelay(5).SetEase(Ease::OutBack).Ambient();
  tween::Scale(icon, originGiftScale, 0.25f).SetDelay(5.25f).SetEase(Ease::OutBack).Ambient();
}

void CharacterGift::OnClickFreeGift() {
  WatchForGift();
  // The bubble stays hidden until the loop's next check, which may offer a gift again.
  giftPopUp->SetActive(false);
}

void CharacterGift::WatchForGift() {
  // Shared because the callbacks run after this function has returned: `grant` fills the gift and
  // `present` reads it, so it has to be granted first. `grant` holds a copy of the placement's
  // name and does not use this component.
  const auto gift = std::make_shared<KeyValue>();
  Ads().WatchVideo({.placement = adsName,
                    .grant = [gift, source = adsName] { *gift = GrantLuckyGift({}, source); },
                    .asker = this,
                    .present = [this, gift] { OnRewardGift(*gift); },
                    .closed = [this] { OnAdsClose(); }});
}

void CharacterGift::OnRewardGift(KeyValue gift) {
  hasClaimReward = true;
  StartAsync(PresentLuckyGift(rewardPanelTemplate, std::move(gift)));
}

}  // namespace tavora
