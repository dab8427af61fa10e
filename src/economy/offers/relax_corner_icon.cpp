/*
 * Shows the way into the relax corner from level 5 on, keeps its dot lit while a video can be
 * watched and steps remain, and opens the corner by tap or link. The step comes from the
 * controller, but the end of the ladder is kSteps here, which has to match the loaded ladder.
 */
#include "economy/offers/relax_corner_icon.h"

#include "economy/ads/video_placements.h"
#include "economy/offers/relax_corner_controller.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr int kFirstLevel = 5;
constexpr const char* kOrderBeforeOffers = "0_1_9";

}  // namespace

void RelaxCornerIcon::Start() { GetNode().SetActive(Store().Level() >= kFirstLevel); }

Routine RelaxCornerIcon::KeepDot() {
  for (;;) {
    notification->SetActive(CanShowAds());
    co_await Seconds(1);
  }
}

void RelaxCornerIcon::OnClick() {
  RelaxCornerController::Open(relaxCornerTemplate);
  Store().showPopup = true;
}

bool RelaxCornerIcon::OnLinkClick() {
  if (CurrentRewardIndex() >= kSteps) return false;
  OnClick();
  return true;
}

bool RelaxCornerIcon::CanShowAds() const {
  return CanWatch(RelaxCornerController::adsName) && CurrentRewardIndex() < kSteps;
}

bool RelaxCornerIcon::CanShowRelaxCornerAds() {
  // Unlike the dot, this asks for a finished order and does not look at the steps left.
  return CanWatch(RelaxCornerController::adsName) && Store().IsDoneTask(kOrderBeforeOffers);
}

int RelaxCornerIcon::CurrentRewardIndex() const { return RelaxCornerController::CurrentRewardIndex(); }

}  // namespace tavora
