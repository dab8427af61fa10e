/*
 * Decides when the offer to go without advertisements appears, and grants an ad-free spell for a
 * video. The icon and the popup share one test of level and spending; the popup also needs a day
 * not yet marked, and leads on to the panel. The panel's video stores the moment the spell began,
 * and the panel works out the end from it when it next starts.
 */
#include "economy/offers/remove_ads.h"

#include "economy/ads/player_classify_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/offer_clock.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr int kFirstLevel = 4;

// On the world, so that the reward does not depend on the panel.
Routine GrantAdFreeSpell(Ref<RemoveAdsPanel> panel) {
  co_await NextFrame();
  Clock::WritePref(RemoveAdsPanel::REMOVE_ADS_TIMESTAMP, Clock::Now());
  Ads().interstitialCount = 0;
  // Sent after the stamp is written, so a handler that reads it finds the new one.
  Send(RuxMessageType::OnDataChange);
  if (panel) panel->OnClickClose();
  Ads().HideBannerAds();
}

}  // namespace

bool RemoveAdsIcon::IsRemoveAdsActive() {
  // The comparison is strict: spending exactly kAdFreeSpend already ends the offer.
  return Store().Level() >= kFirstLevel &&
         Prefs().GetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED) < AdsController::kAdFreeSpend;
}

void RemoveAdsIcon::Start() {
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
  GetNode().SetActive(IsRemoveAdsActive());
}

void RemoveAdsPanel::Start() {
  const bool can = CanWatch(adsName);
  watchAdsBtn->SetActive(can);
  watchAdsDisableBtn->SetActive(!can);
  goSpellLeft->SetActive(AdsController::IsInAdFreeSpell());
  if (!AdsController::IsInAdFreeSpell()) return;
  const Moment end = Clock::BelievePref(REMOVE_ADS_TIMESTAMP).Later(AdsController::kAdFreeSeconds);
  // The callback holds the row itself and needs nothing else of the panel.
  StartRoutine(CountDownTo(end, txtSpellLeft, [row = goSpellLeft] { row->SetActive(false); }));
}

void RemoveAdsPanel::OnClickWatchAds() {
  // The panel is handed on as a Ref, which the routine tests before closing it, since the player
  // may have left by then.
  Ads().ShowVideoReward([panel = Ref(this)] { World::Current().RunAsync(GrantAdFreeSpell(panel)); }, [] {}, adsName);
}

void RemoveAdsPanel::OnClickClose() { ClosePopup(GetNode(), kSlowCloseSeconds); }

bool RemoveAdsPopup::ShouldShowRemovePopUp() { return !HappenedToday(REMOVE_ADS_POPUP_TIMESTAMP); }

bool RemoveAdsPopup::ShowIfDue(const Template& recipe) {
  if (!RemoveAdsIcon::IsRemoveAdsActive() || !ShouldShowRemovePopUp()) return false;
  Instantiate(recipe);
  return true;
}

// Marked when the popup appears and not when it is answered, so closing it also uses up the day.
void RemoveAdsPopup::Start() { MarkToday(REMOVE_ADS_POPUP_TIMESTAMP); }

void RemoveAdsPopup::OnClickClose() { CloseOffer(GetNode()); }

void RemoveAdsPopup::OnClickContinue() {
  // The panel opens only if CloseOffer() answers true, so a tap it turns down opens nothing.
  if (CloseOffer(GetNode())) Instantiate(removeAdsPanelTemplate);
}

}  // namespace tavora
