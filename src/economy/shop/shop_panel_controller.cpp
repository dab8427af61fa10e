/*
 * Runs the shop popup from its spawning to what follows its close. Spawn leaves the wanted tab in
 * focusRegion; a frame later SetUp opens that tab, subscribes to data changes and starts the day's
 * countdowns. Start notes the player's gems and queued items, and ClosePanel compares them to tell
 * a visit that changed neither. A purchase reported through NotePurchase keeps the relax corner
 * from being offered on the way out.
 */
#include "economy/shop/shop_panel_controller.h"

#include "economy/ads/ads_controller.h"
#include "economy/offers/buy_energy_controller.h"
#include "economy/offers/offer_clock.h"
#include "economy/offers/pack_stater_data.h"
#include "economy/offers/relax_corner_controller.h"
#include "economy/offers/relax_corner_icon.h"
#include "economy/pass/event_pass_rules.h"
#include "economy/shop/daily_offer_element.h"
#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/automatic_offers.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/new_task_ui_controller.h"

namespace tavora {
namespace {

// The position here is the tab's ID in OnTabClick, so the order must match shopElements.
constexpr std::array kTabNames{shop_tab::kGems, shop_tab::kCoins, shop_tab::kItems};
// Levels up to 13 are band 0, 14 to 31 band 1, and 32 upward band 2.
constexpr int kSecondBandLevel = 14, kThirdBandLevel = 32;
constexpr const char* kRelaxOpenedKey = "relax_open_timestamp";
constexpr double kSecondsBetweenRelaxOffers = 1800;
/// Just short of the panel's own end.
constexpr float kFollowUpSeconds = 0.24f;

// An index past the end of the list hides all the nodes.
void ShowOnly(int index, std::initializer_list<Ref<Node>> nodes) {
  int i = 0;
  for (const Ref<Node>& node : nodes) node->SetActive(i++ == index);
}

void ShowGrid(bool shown) {
  const auto* ui = UIController::TryInstance();
  if (ui && ui->GridObject) ui->GridObject->SetActive(shown);
}

Routine RearmLater(Ref<BuyEnergyController> energy) {
  co_await RealSeconds(kFollowUpSeconds);
  if (energy) energy->SetActionAfterClose();
}

Routine LinkToRelaxCornerLater() {
  co_await RealSeconds(kFollowUpSeconds);
  AutomaticOffers::Open([] {
    auto* icon = FindInScenes<RelaxCornerIcon>();
    return icon && icon->OnLinkClick();
  });
}

}  // namespace

void OpenShop(const std::string& focusRegion) {
  if (auto* topBar = FindInScenes<TopBarController>()) topBar->OnClickOpenShop(focusRegion);
}

void ShopPanelController::Spawn(const Template& recipe, const std::string& focusRegion) {
  if (FindOpen()) return TurnTo(focusRegion);
  Instantiate<ShopPanelController>(recipe).focusRegion = focusRegion;
  Store().showPopup = true;
}

ShopPanelController* ShopPanelController::FindOpen() { return FindOpenPopup<ShopPanelController>(); }

void ShopPanelController::TurnTo(const std::string& shopName) {
  if (auto* shop = FindOpen()) shop->ChooseShopElement(shopName);
}

void ShopPanelController::NotePurchase() {
  if (auto* shop = FindOpen()) shop->actionAfterClose = false;
}

void ShopPanelController::Start() {
  currentGem = Store().Gem();
  currentItemInQueue = Store().CountItemInQueue();
  StartRoutine(SetUp());
}

Routine ShopPanelController::SetUp() {
  co_await NextFrame();
  // Closed during the wait: ClosePanel has already shown the grid and unsubscribed, so nothing
  // would undo these steps if they ran now.
  if (IsClosing(GetNode())) co_return;
  ShowGrid(false);
  // The first tab is the fallback, since ChooseShopElement ignores a name it does not know.
  OnTabClick(0);
  ChooseShopElement(focusRegion);
  Ads().HideBannerAds();
  ShowGoldPass();
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
  UpdateTextResource();
  StartDay();
}

void ShopPanelController::StartDay() {
  SetUpDailySupplies();
  CheckPigNotification();
  StartRoutine(CountDownTo(DailyPackPools::NextChange(), txtDailyCountdown2, nullptr));
  // At midnight the supplies reload their data, then StartDay runs again to choose the variants
  // and arm the next midnight.
  StartRoutine(CountDownTo(Clock::NextMidnight(), txtDailyCountdown, [this] {
    for (auto* supply : GetNode().GetAllInChildren<DailyOfferElement>()) supply->SetUpData();
    StartDay();
  }));
}

void ShopPanelController::ChooseShopElement(const std::string& shopName) {
  const auto tab = std::ranges::find(kTabNames, shopName);
  if (tab != kTabNames.end()) OnTabClick(static_cast<int>(tab - kTabNames.begin()));
}

void ShopPanelController::OnTabClick(int ID) {
  ShowOnly(ID, {shopElements[0], shopElements[1], shopElements[2]});
  ShowOnly(ID, {tab1On, tab2On, tab3On});
  tab1Off->SetActive(ID != 0);
  tab2Off->SetActive(ID != 1);
  tab3Off->SetActive(ID != 2);
  if (ID != 0) return;
  // Stopped first, so that a list still gliding does not drift away from the top again.
  verticalScrollbar->StopMovement();
  verticalScrollbar->SetOffset(0);
}

void ShopPanelController::SetUpDailySupplies() {
  const int level = Store().Level();
  const int band = level >= kThirdBandLevel ? 2 : level >= kSecondBandLevel ? 1 : 0;
  ShowOnly(band, {bundlePacks[0], bundlePacks[1], bundlePacks[2]});
  ShowOnly(band, {DailySupplies0, DailySupplies1, DailySupplies2});
  // The second video counts only after the first: none today gives 0, the first alone 1, both 2.
  const int taken = !HappenedToday(supply_key::kVideo) ? 0 : !HappenedToday(supply_key::kSecondVideo) ? 1 : 2;
  // Band 1 has only two variants, so a count of 2 becomes 1; unclamped, ShowOnly would hide them
  // both.
  ShowOnly(std::min(taken, 1), {DailySupplies1_21, DailySupplies1_22});
  ShowOnly(taken, {DailySupplies2_21, DailySupplies2_22, DailySupplies2_23});
}

void ShopPanelController::ShowGoldPass() {
  if (Store().showPackForIOSReview.isShow) goGoldPassPack->SetActive(true);
  // While the event runs, this line has the last word: a player with the gold pass does not see
  // the offer.
  if (event_pass::IsUnderWay()) goGoldPassPack->SetActive(!event_pass::HasGoldPass());
}

void ShopPanelController::CheckPigNotification() {
  for (const Ref<Node>& dot : pigNotification)
    if (dot) dot->SetActive(DailyOfferElement::IsOfferActive(supply_key::kFree));
}

// Only shows: the top bar, which runs on behind the shop, is what uses the unlimited energy up.
void ShopPanelController::UpdateTextResource() {
  rubyText->SetText(Store().Gem());
  coinText->SetText(Store().Gold());
  energyIcon->SetSprite(imageEneryIcons[Store().IsUnlimitedEnergy() ? 1 : 0]);
  energyText->SetText(EnergyCounterText());
}

void ShopPanelController::Update() {
  // Redraws at most once a second; data messages redraw at once through Handle.
  if (Time().now - timeStamp <= 1) return;
  timeStamp = Time().now;
  UpdateTextResource();
}

Vec2 ShopPanelController::CounterOf(Currency currency) const {
  return (currency == Currency::Coin ? tfCoin : currency == Currency::Gem ? tfRuby : tfEnergy)->Center();
}

void ShopPanelController::OnClickClose() {
  // A second press while the popup is closing would run the follow-ups twice.
  if (IsClosing(GetNode())) return;
  ClosePanel();
  Store().showPopup = false;
}

void ShopPanelController::ClosePanel() {
  ShowGrid(true);
  ClosePopup(GetNode());
  // Once the shop is on its way out, so that the corner is not taken for an offer over it.
  if (actionAfterClose) OfferRelaxCorner();
  // SetUp hid the banners, and only the decoration scene brings them back here.
  if (SceneController::Instance().currentScene == kDecorationScene)
    Ads().ShowBannerAds();
  else if (auto* orders = FindInScenes<NewTaskUIController>())
    orders->CheckSaleItem();
  MessageManager::Instance().RemoveSubcriber(RuxMessageType::OnDataChange, *this);
  // Any difference counts, spending too: coming in with 50 gems and leaving with 30 rules the
  // follow-up out, as does one more queued item.
  const bool gainedNothing = Store().Gem() == currentGem && Store().CountItemInQueue() == currentItemInQueue;
  if (gainedNothing && !Store().inventoryShow) FollowUpEmptyVisit();
}

void ShopPanelController::OfferRelaxCorner() {
  const Moment now = Clock::Now();
  if (!RelaxCornerIcon::CanShowRelaxCornerAds()) return;
  if (SecondsBetween(Clock::BelievePref(kRelaxOpenedKey), now) <= kSecondsBetweenRelaxOffers) return;
  // The time is written inside the callback, so that the half hour starts anew only when the
  // corner is opened.
  AutomaticOffers::Open([&] {
    Clock::WritePref(kRelaxOpenedKey, now);
    RelaxCornerController::Open(relaxCornerTemplate);
    return true;
  });
}

// The world runs these routines, since the closing panel may not last the wait. An open energy
// popup goes first; without one, only a visit that ended on the gem tab is followed up.
void ShopPanelController::FollowUpEmptyVisit() {
  if (auto* energy = FindOpenPopup<BuyEnergyController>())
    World::Current().RunAsync(RearmLater(energy));
  else if (shopElements[0]->ActiveSelf())
    World::Current().RunAsync(LinkToRelaxCornerLater());
}

}  // namespace tavora
