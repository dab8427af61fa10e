/*
 * Decides which popup, introduction or offer the player meets in the menu. Each step answers
 * whether it showed something, and the chains are joined with `||`, so the first success keeps the
 * later ones from running. Preferences, time stamps and one-time flags limit how often a step
 * comes up. Several steps use up their turn merely by being asked, so the order of the conditions
 * matters.
 */
#include "economy/ads/ads_controller.h"
#include "economy/offers/relax_corner_icon.h"
#include "economy/offers/remove_ads.h"
#include "economy/offers/starter_pack_icon.h"
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "economy/shop/daily_offer_element.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/settings/rate_us_controller.h"
#include "foundation/ui/automatic_offers.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

constexpr int kFirstLevelWithOffers = 6;
constexpr double kShopOfferGapSeconds = 6 * 3600;
constexpr double kStarterOfferGapSeconds = 60;

/// When `seconds` have passed since the time stamp kept under `key`, renews it and answers true.
bool TakeTurn(const char* key, double seconds) {
  // A gap exactly as long as asked for is enough. The stamp is renewed here, before the caller has
  // shown anything.
  if (SecondsBetween(Clock::BelievePref(key), Clock::Now()) < seconds) return false;
  Clock::WritePref(key, Clock::Now());
  return true;
}

}  // namespace

void MainMenuState::ShowUpdatePrompt() {
  if (Store().CheckVersion() || !Store().newUpdateData.show || Prefs().GetInt("First_Play") != 1) return;
  Instantiate<UpdateVersionPanel>(updateVersionTemplate).Init(Store().newUpdateData.obligatory);
}

void MainMenuState::ShowFirstTutorial() {
  // A resumed tutorial has begun before, so the two events are logged for a fresh start alone.
  if (!StartTutorialOnce("10000000", tutorial10000000Template) || Store().IsResumedTutorial("10000000")) return;
  FirebaseServiceController::Instance().LogEvent("tutorial_begin");
  FirebaseServiceController::Instance().LogUserGuideByStep("1_game_start");
}

void MainMenuState::ShowStartUpPopup(bool screenTaken) {
  // Stands before the early returns, so the mission notification is checked even when no offer may
  // open.
  DailyMissionsController::Instance().CheckNotification();
  if (screenTaken || Store().Level() < kFirstLevelWithOffers) return;
  // The detail of an order that the player chose from the board is on its way.
  if (DecorationDataController::Instance().isCompletingTask) return;
  AutomaticOffers::Open(
      [this] { return ShowIntroduction() || ShowLaunchOffer() || ShowRemoveAdsOffer() || ShowStarterOffer(); });
}

bool MainMenuState::ShowLaunchOffer() {
  // The exchange clears the flag on the first call, whatever is shown afterwards, so later calls
  // answer false until it is set again.
  if (!std::exchange(Store().FirstCheckOpen, false)) return false;
  const bool freeOfferTaken = !DailyOfferElement::IsOfferActive(supply_key::kLastVideo);
  // When the free offer is taken, the `||` skips TakeTurn and the six-hour stamp stays as it was.
  // In both cases the starter pack stands in for the shop.
  if (freeOfferTaken || !TakeTurn("FirstCheckOpenShop", kShopOfferGapSeconds))
    return ShowStarterPackAfterInterAds(nullptr);
  OpenShop(shop_tab::kItems);
  return true;
}

bool MainMenuState::ShowRemoveAdsOffer() { return RemoveAdsPopup::ShowIfDue(removeAdsPopUpTemplate); }

bool MainMenuState::ShowStarterOffer() {
  // While the flag is set, the answer of the board path is final and the icon's own check is not
  // tried.
  if (Ads().ShowStarter) return ShowStarterPackAfterBoard();
  auto* starter = StarterPackIcon::FindActive();
  return starter && starter->CheckOpenPanelStater();
}

bool MainMenuState::ShowStarterPackAfterBoard() {
  // The turn is taken before the pack is tried. With no active pack the flag stays set, and the
  // next try has to wait another 60 seconds.
  if (!TakeTurn("StarterPackAfterBFM", kStarterOfferGapSeconds) || !ShowStarterPackAfterInterAds(nullptr)) return false;
  Ads().ShowStarter = false;
  return true;
}

bool MainMenuState::ShowDailyMissionTut() {
  // Due at level 6 exactly, not from it on. StartTutorialOnce stands last because it acts as well
  // as answers, and must not run before the other conditions hold.
  return Store().Level() == kDailyMissionLevel && Prefs().GetInt(kCanShowDailyMission) == 1 &&
         StartTutorialOnce("ShowDailyMission", dailyMissionTutTemplate);
}

bool MainMenuState::ShowEventPassTut() {
  if (Store().IsDoneTutorial(event_pass::kIntroduction) || Prefs().GetInt(kCanShowEventPass) != 1) return false;
  return eventPassController->Introduce();
}

bool MainMenuState::IsStarterPackActive() const { return StarterPackIcon::FindActive(); }

// Without an active pack `callBack` is dropped uncalled, so a caller that must go on has to look
// at the answer.
bool MainMenuState::ShowStarterPackAfterInterAds(Action callBack) {
  if (!IsStarterPackActive()) return false;
  StarterPackIcon::FindActive()->OnClick(std::move(callBack));
  return true;
}

void MainMenuState::CallBackShowRelax() {
  auto* relax = FindInScenes<RelaxCornerIcon>();
  if (relax && IsStarterPackActive()) relax->OnClick();
}

void MainMenuState::CheckShowStory_OpenRes2() { StartTutorialOnce("Story_OpenRes2", pfStory_OpenRes2); }

void MainMenuState::ShowRateUsTemplate() {
  // Passes the node two levels up, so this state must sit at least that deep in the tree.
  RateUsController::Spawn(rateUsTemplate, *GetNode().Parent()->Parent(), true);
}

}  // namespace tavora
