/*
 * Checks which popup, if any, opens by itself when the player arrives in the restaurant. A row of
 * the table sets the level and then, on a scene that has already started quietly, the flags,
 * stamps and tutorials that make a popup due. Sending OnLoadingCompleted runs the chain on that
 * state, and the test joins the names of what appeared into one string to compare with the row.
 */
#include "economy/ads/ads_controller.h"
#include "economy/pass/event_pass_panel_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "progression/decoration/main_menu_state.h"
#include "restaurant_fixture.h"

namespace tavora {
namespace {

// Preference keys that hold a moment in seconds, as Stamp writes it.
constexpr const char* kShopStamp = "FirstCheckOpenShop";
constexpr const char* kStarterStamp = "StarterPackAfterBFM";

void Forget(const char* tutorial) { std::erase(Store().GetGameData().Tutorials, tutorial); }

// Stores the moment as text, on the local clock: with the clock at 100000, an age of 61 is written
// as 99939.
void Stamp(const char* key, double secondsAgo) {
  Prefs().SetString(key, std::to_string(Clock::Now().local - secondsAgo));
}

// Sets both halves of what makes the shop due. Two rows below set one half alone and get no shop.
void LaunchWithFreeOfferWaiting() {
  Store().FirstCheckOpen = true;
  Prefs().DeleteKey("Ad_EnergyChest_1");
}

struct Arrival {
  const char* name;
  int level;
  // Runs inside the test, once a game exists, not when the table is built.
  Action prepare;
  /// The steps of the chain that act.
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a row instead of its
// bytes.
void PrintTo(const Arrival& arrival, std::ostream* out) { *out << arrival.name; }

// Times sit close to their borders: 21500 seconds is just under six hours (21600), and 61 and 50
// lie on either side of a minute. Rows that make two popups due at once fix which goes first.
const Arrival kArrivals[] = {
    {"NothingDue", 6, [] {}, ""},
    {"BelowLevelSix", 5, LaunchWithFreeOfferWaiting, ""},
    {"FirstOfTheLaunch", 6, LaunchWithFreeOfferWaiting, "shop"},
    {"FreeOfferTakenToday", 6, [] { Store().FirstCheckOpen = true; }, "starter"},
    {"LaterInTheLaunch", 6, [] { Prefs().DeleteKey("Ad_EnergyChest_1"); }, ""},
    {"ShopShownWithinSixHours", 6, [] { LaunchWithFreeOfferWaiting(), Stamp(kShopStamp, 21500); }, "starter"},
    {"LevelJustEnded", 6, [] { LaunchWithFreeOfferWaiting(), FinishLevelOrders(); }, "skins"},
    {"MissionsAllowed", 6, [] { Forget("ShowDailyMission"), Prefs().SetInt("CanShowDailyMission", 1); }, "missions"},
    {"MissionsNotYetAllowed", 6, [] { Forget("ShowDailyMission"); }, ""},
    {"MissionsPastTheirLevel", 7, [] { Forget("ShowDailyMission"), Prefs().SetInt("CanShowDailyMission", 1); }, ""},
    {"PassAllowed", 12, [] { Forget("ShowEventPass"), Prefs().SetInt("CanShowEventPass", 1); }, "pass"},
    {"IntroductionBeforeShop", 6,
     [] { LaunchWithFreeOfferWaiting(), Forget("ShowDailyMission"), Prefs().SetInt("CanShowDailyMission", 1); },
     "missions"},
    {"BackFromTheBoard", 6, [] { Ads().ShowStarter = true, Stamp(kStarterStamp, 61); }, "starter"},
    {"BackTwiceInAMinute", 6, [] { Ads().ShowStarter = true, Stamp(kStarterStamp, 50); }, ""},
    {"StarterOncePerLaunch", 6, [] { Prefs().SetInt("should_open_starter", 1); }, "starter"},
    {"NoAdsOncePerDay", 6, [] { Prefs().DeleteKey("remove_ads_popup_timestamp"); }, "no ads"},
    {"ShopBeforeStarter", 6, [] { Ads().ShowStarter = true, LaunchWithFreeOfferWaiting(); }, "shop"},
};

class StartUpPopups : public RestaurantTest, public testing::WithParamInterface<Arrival> {};

TEST_P(StartUpPopups, AnArrivalShowsOneAtMost) {
  StartQuietly(GetParam().level);
  GetParam().prepare();
  // Read after the row's preparation, which may forget this tutorial, so that a difference later
  // comes from the chain.
  const bool missionsSeen = Store().IsDoneTutorial("ShowDailyMission");
  Send(RuxMessageType::OnLoadingCompleted);
  driver->Wait(0.6);

  // Names are joined without a separator, so two popups at once give a text such as "shopstarter",
  // which no row expects.
  std::string shown;
  // The skins step is recognised by the main menu's state having left the scene.
  if (!FindInScenes<MainMenuState>()) shown += "skins";
  if (Store().IsDoneTutorial("ShowDailyMission") != missionsSeen) shown += "missions";
  if (FindInScenes<EventPassPanelController>()) shown += "pass";
  if (driver->Find("ShopPanel")) shown += "shop";
  if (driver->Find("StarterPackPanel")) shown += "starter";
  if (driver->Find("RemoveAdsPopup")) shown += "no ads";
  EXPECT_EQ(shown, GetParam().expected);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(, StartUpPopups, testing::ValuesIn(kArrivals),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tavora
