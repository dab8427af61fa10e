/*
 * Runs the rating popup, the feedback popup that follows a lower rating, and the panel for a new
 * version. OnClickStar keeps the choice and decides which button shows; OnClickContinue stores it
 * and goes on to the store page or to the feedback. Both ways end in OnHide, which may line up the
 * starter pack offer.
 */
#include "foundation/settings/rate_us_controller.h"

#include "economy/offers/starter_pack_icon.h"
#include "engine/engine.h"
#include "engine/host/device.h"
#include "foundation/data/data_controller.h"
#include "foundation/settings/support_links.h"
#include "foundation/ui/automatic_offers.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr const char* kRatingKey = "rating";
constexpr int kStarterOfferLevel = 4;
constexpr double kStarterOfferDelay = 0.45;
constexpr float kUpdateCloseSeconds = 0.4f;

// Returns whether the offer was opened. The level is tested here as well as in OnHide, because
// time passes before AutomaticOffers calls this.
bool OfferStarterPack() {
  auto* starter = StarterPackIcon::FindActive();
  if (Store().Level() != kStarterOfferLevel || !starter) return false;
  starter->GetNode().SetActive(true);
  starter->OnClickOpen();
  return true;
}

}  // namespace

void RateUsController::Spawn(const Template& recipe, Node& parent, bool forceSpawn) {
  // Only a full rating stops later popups; a lower one is stored too, but lets the next popup
  // through.
  if (Prefs().GetInt(kRatingKey) >= kStars && !forceSpawn) return;
  Instantiate(recipe, parent);
  Store().showPopup = true;
}

void RateUsController::Start() {
  // None is lit until the player chooses.
  for (const auto& image : stars) image->grey = true;
  star->Play("StarFlash");
  AudioController::Instance().PlaySfx(popUpClip);
  OnShow(tavora::PanelType::RateUsController);
}

void RateUsController::OnClickStar(int count) {
  currentStar = count;
  // The index starts at 0, so a count of 3 lights stars 0, 1 and 2.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->grey = i >= count;
  goBtn->SetActive(count == kStars);
  feedBackBtn->SetActive(count < kStars);
  star->Play("StarIdle");
}

void RateUsController::OnClickContinue() {
  Prefs().SetInt(kRatingKey, currentStar);
  currentStar < kStars ? OnClick4Stars() : OnClick5Stars();
}

void RateUsController::OnClick5Stars() {
  Prefs().SetInt(kRatingKey, kStars);
  OpenStorePage();
  OnHide();
}

void RateUsController::OnClick4Stars() {
  // Placed under this panel's parent, not under the panel, so the feedback stays up when the
  // panel's own node closes.
  FeedbackController::Spawn(feedbackTemplate, *GetNode().Parent());
  OnHide();
}

void RateUsController::OnHide() {
  // When ClosePopup returns false the rest is skipped, so such a call does not line up the offer.
  if (!ClosePopup(GetNode(), kSlowCloseSeconds)) return;
  BasePanel::OnHide();
  // Not over the feedback or the settings that the player has up, and not after a rating that was the arrival's offer.
  if (Store().Level() == kStarterOfferLevel)
    Invoke(Seconds(kStarterOfferDelay), [] { AutomaticOffers::OpenWhenClear(OfferStarterPack); });
}

void FeedbackController::Spawn(const Template& recipe, Node& parent) {
  Instantiate(recipe, parent);
  Store().showPopup = true;
}

void FeedbackController::OnClickSendEmail() {
  OpenSupportMail("###");
  ClosePopup(GetNode(), kSlowCloseSeconds);
}

void FeedbackController::OnClickClose() {
  ClosePopup(GetNode(), kSlowCloseSeconds);
  Store().showPopup = false;
}

void UpdateVersionPanel::Init(bool canDisable) {
  if (canDisable) buttonX->SetActive(false);
  Prefs().SetInt("First_Play", 0);
}

void UpdateVersionPanel::OnClickNewVersion() { OpenStorePage(); }

void UpdateVersionPanel::OnHide() {
  Store().showPopup = false;
  ClosePopup(GetNode(), kUpdateCloseSeconds);
}

// The version goes in as an argument of the localized text, so the wording around it comes from
// the translation.
void VersionText::Start() { GetNode().Get<Text>()->SetKey("txt_version", {Device().applicationVersion}); }

}  // namespace tavora
