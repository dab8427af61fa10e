/*
 * Shows the boxes of today's packs that are still unbought. Init() does all of it from the stored
 * roll, and runs at the start, after a granted purchase, on a new day and through PackUpdate().
 * The boxes' node names are the pack ids, so they serve both as the pools to roll from and as the
 * way back from a rolled id to its box.
 */
#include "economy/offers/starter_pack_controller.h"

#include "economy/offers/offer_clock.h"
#include "economy/offers/pack_stater_data.h"
#include "economy/store/purchases.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"

namespace tavora {
namespace {

// Level 13 draws among the first two boxes of each pool, 14 among four and 22 among six, so the
// order of boxes in a pool matters.
constexpr int kFourFromLevel = 14, kSixFromLevel = 22;

std::vector<std::string> NamesOf(const StarterPackController::Boxes& boxes) {
  std::vector<std::string> names;
  for (const auto& box : boxes) names.push_back(box->GetNode().name);
  return names;
}

}  // namespace

void BoxElement::Start() {
  button->onClick.Subscribe(*this, [this] {
    if (Context && Context->OnCellClicked) Context->OnCellClicked(Index);
  });
}

void BoxElement::UpdatePosition(float position) {
  currentPosition = position;
  animator->SetFloat("scroll", position);
  animator->Play("scroll");
  // Stopped, so the animation holds the pose for `position` instead of playing on.
  animator->speed = 0;
}

void StarterPackController::Start() {
  // A bought pack leaves the block at once.
  Purchases().onGranted.Subscribe(*this, [this](const Product&) { Init(); });
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnNewDay, *this);
  Init();
}

void StarterPackController::PackUpdate() {
  Init();
  Send(RuxMessageType::OnBuyDailyPack);
}

void StarterPackController::Init() {
  countdown.Stop();
  // Needs no action at the end, since the new day's message runs Init() anyway.
  countdown = StartAsync(CountDownTo(DailyPackPools::NextChange(), countdownText, nullptr));
  // Empties the list while hiding its boxes, so the loop below starts from none.
  for (const auto& box : std::exchange(packsActive, {})) box->SetVisible(false);
  const PackStaterData today =
      DailyPackPools{{NamesOf(pool1), NamesOf(pool2), NamesOf(pool3)}, kFourFromLevel, kSixFromLevel}.Today();
  GetNode().SetActive(today.HasUnbought());
  for (const Boxes* pool : {&pool1, &pool2, &pool3})
    for (const auto& box : *pool)
      if (today.IsUnbought(box->GetNode().name)) packsActive.push_back(box);
  for (const auto& box : packsActive) box->SetVisible(true);
}

}  // namespace tavora
