/*
 * Ties the starter offer to its icon, which carries the active pack's discount and time left and
 * opens that pack's popup. Enabling the icon is what begins the offer, except on the board. A
 * request to open, left in the preferences, is used up by the first check.
 */
#include "economy/offers/starter_pack_icon.h"

#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/base_panel.h"
#include "progression/decoration/main_menu_state.h"

namespace tavora {

StarterPackIcon* StarterPackIcon::FindActive() {
  auto* icon = FindInScenes<StarterPackIcon>(true);
  return icon && icon->IsStarterPackActive() ? icon : nullptr;
}

// Not in Start, which an icon that hides itself at once would never reach.
void StarterPackIcon::Awake() { MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this); }

void StarterPackIcon::OnEnable() {
  if (isInMergePlay) return;
  if (!IsStarterPackActive()) {
    // An offer that is over also drops a request to open it.
    Prefs().SetInt(SHOULD_OPEN_STARTER, 0);
    return GetNode().SetActive(false);
  }
  kStarterOffer.Begin();
  ShowActivePack();
}

void StarterPackIcon::ShowActivePack() {
  saleText->SetKey("txt_percent_off", {std::to_string(saleValues[GetActivePack()])});
  // When the first pack's time is up this runs again, and the label goes from 75 to 90 percent
  // with the second pack's countdown.
  StartRoutine(CountDownTo(kStarterOffer.End(), coundownText, [this] { ShowActivePack(); }));
}

void StarterPackIcon::OnClick(Action afterClose) {
  auto* menu = FindInScenes<MainMenuState>(true);
  // In this case `afterClose` is dropped without being called, so a caller cannot count on it.
  if (menu && menu->ShowIntroduction()) return;
  Node& popup = Instantiate(starterPackTemplates[GetActivePack()]);
  Store().showPopup = true;
  if (afterClose) popup.GetOrAdd<CallbackWhenClose>().SetActionAfterClose(std::move(afterClose));
}

bool StarterPackIcon::CheckOpenPanelStater() {
  if (Prefs().GetInt(SHOULD_OPEN_STARTER) != 1) return false;
  LogInfo("666666");
  // Cleared before the offer is tested, so the request is spent even if nothing opens.
  Prefs().SetInt(SHOULD_OPEN_STARTER, 0);
  if (!IsStarterPackActive()) return false;
  OnClickOpen();
  return true;
}

void OfferGems() {
  if (auto* icon = StarterPackIcon::FindActive()) return icon->OnClickOpen();
  OpenShop(shop_tab::kGems);
}

}  // namespace tavora
