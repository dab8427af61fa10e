/*
 * Opens the paid track after a purchase and runs the two places that sell it. GrantGoldPass can be
 * reached both from the purchase event and from a seller's own handler, so it has to bear being
 * called twice.
 */
#include "economy/pass/gold_pass.h"

#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_panel_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/engine.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr float kCloseSeconds = 0.2f;

}  // namespace

void GrantGoldPass() {
  if (event_pass::HasGoldPass()) return;
  // Stored first, because the panel asks HasGoldPass when it is told of the purchase.
  event_pass::StoreGoldPass();
  EventPassController::RefreshBadge();
  if (auto* panel = FindInScenes<EventPassPanelController>()) panel->OnGoldPassBought();
  if (auto* tile = FindInScenes<GoldPassInShopController>(true)) tile->Hide();
}

void GoldPassPanelController::OnClickBuy() {
  GrantGoldPass();
  OnClickClosePanel();
}

void GoldPassPanelController::OnClickClosePanel() { ClosePopup(anim->GetNode(), kCloseSeconds); }

void GoldPassInShopController::Start() {
  if (event_pass::HasGoldPass()) return Hide();
  // Not a timed routine, which would stop for good when the shop shows another tab.
  StartAsync(CountDown());
}

Routine GoldPassInShopController::CountDown() {
  const auto show = [this](const std::string& left) {
    txtCountTime->SetText(Tr("text_event_pass_diving_pack_shop_des2") + ": " + left);
  };
  // If the season has no time left when the tile starts, this callback hides it without a
  // countdown being shown.
  return event_pass::CountTimeLeft(show, [this] { Hide(); });
}

void GoldPassInShopController::Hide() { GetNode().SetActive(false); }

}  // namespace tavora
