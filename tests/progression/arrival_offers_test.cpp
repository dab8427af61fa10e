/*
 * Plays arrivals in the restaurant and on the board and checks which popups open by themselves,
 * above all that an arrival which has made its offer makes no second one. Opening runs an action,
 * steps the game frame by frame and returns the names of the popups that came up. ServeTheLevel
 * and then CloseTheSkinPanel take the game through a whole level end, in that order, to the moment
 * an offer is due. The other tests send OnLoadingCompleted to announce an arrival and prepare the
 * offers through preferences and the record.
 */
#include "economy/ads/ads_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/ui/popup.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/decoration/main_menu_state.h"
#include "restaurant_fixture.h"

namespace tavora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArrivalOffers : public RestaurantTest {
 protected:
  /// The popups that `act` and the `seconds` after it open, in order, whether they close again meanwhile or not.
  std::vector<std::string> Opening(double seconds, const Action& act = nullptr) {
    // Whatever is open before `act` counts as seen, so the result holds just the popups that came
    // later. A popup joins this list when it is first found, which keeps it from being named again
    // on the next frame.
    std::vector<Ref<PopupFrame>> seen;
    for (PopupFrame* popup : FindAllInScenes<PopupFrame>()) seen.emplace_back(popup);
    if (act) act();
    std::vector<std::string> names;
    // A second is taken as 60 frames, so Opening(3) looks 180 times. Looking after each frame, not
    // once at the end, catches a popup that closes again meanwhile.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      driver->Frame();
      for (PopupFrame* popup : FindAllInScenes<PopupFrame>()) {
        if (std::ranges::find(seen, Ref(popup)) != seen.end()) continue;
        seen.emplace_back(popup);
        names.push_back(popup->GetNode().name);
      }
    }
    return names;
  }
  void Close(const std::string& popup) {
    driver->Tap(popup + "/Body/BtnClose");
    driver->Wait(0.6);
  }
  /// Serves the level's last orders on the board and goes back by the board's own button, as a player does.
  void ServeTheLevel() {
    QuietenRestaurant(Store().Level());
    TapWhenThere("goBtnPlay");
    WaitForScene(kMergeScene);
    FinishLevelOrders();
    TapWhenThere("BtnMenu");
    WaitForScene(kDecorationScene);
  }
  /// Leaves the piece that the level renovated as it was, and answers what opens after.
  std::vector<std::string> CloseTheSkinPanel() {
    // It throws because GoogleTest's ASSERT macros return without a value and do not compile in a
    // function that returns one.
    if (!driver->WaitUntil([] { return FindInScenes<DecorationSkinPanel>(); }, 5))
      throw std::runtime_error("the level end opened no skin panel");
    driver->Wait(0.5);
    // The tap is the action being watched, so the names are those that opened in the three seconds
    // from the close on.
    return Opening(3, [&] { driver->Tap("BtnClose"); });
  }
  void TapWhenThere(const char* name) {
    if (!driver->WaitUntil([&] { return driver->CanTap(name); }, 10)) throw std::runtime_error(name);
    driver->Tap(name);
  }
};

TEST_F(ArrivalOffers, ARenovationOpensOneOfferAndEachLaterOneItsOwn) {
  // With its name gone from Tutorials the rating prompt is due again, and it comes before the
  // starter pack in this first arrival.
  StartQuietly(3, [](GameData& record) { std::erase(record.Tutorials, "ShowRateUsPrompt"); });
  declinesOffers = false;
  ServeTheLevel();
  EXPECT_THAT(CloseTheSkinPanel(), ElementsAre("RateUsPanel"));
  Shot("arrival_renovation");
  Close("RateUsPanel");
  EXPECT_THAT(Opening(3), IsEmpty()) << "the rating was the arrival's offer";

  // Each served level raises the level by one. The first took the game from 3 to 4, so these
  // passes launch at levels 4 and 5, both below 6, and end at 5 and 6.
  for (const int level : {5, 6}) {
    Restart();
    EXPECT_THAT(Opening(3), IsEmpty()) << "a launch below level 6 opens nothing";
    ServeTheLevel();
    EXPECT_THAT(CloseTheSkinPanel(), ElementsAre("StarterPackPanel")) << "at level " << level;
    if (level == 5) Shot("arrival_next_level");
    Close("StarterPackPanel");
    EXPECT_THAT(Opening(3), IsEmpty()) << "at level " << level;
  }
}

// The pass's introduction, which an arrival may show before it ends the level, is that arrival's offer.
TEST_F(ArrivalOffers, AnIntroductionBeforeTheLevelEndIsTheArrivalsOffer) {
  // The introduction needs both steps: its name taken out of Tutorials, and the preference set
  // after the start.
  StartQuietly(12, [](GameData& record) { std::erase(record.Tutorials, "ShowEventPass"); });
  Prefs().SetInt(MainMenuState::kCanShowEventPass, 1);
  // The orders are finished without a visit to the board, so the level end is still due when the
  // message announces the arrival. The introduction opens first, and the skin panel follows once
  // it is closed.
  FinishLevelOrders();
  EXPECT_THAT(Opening(1, [] { Send(RuxMessageType::OnLoadingCompleted); }), ElementsAre("EventPassPanel"));
  // The introduction is closed in two steps, its information first and then the panel itself.
  driver->Tap("BtnCloseInfo");
  driver->Wait(0.6);
  Close("EventPassPanel");
  EXPECT_THAT(CloseTheSkinPanel(), IsEmpty());
}

TEST_F(ArrivalOffers, AnOfferDueOverThePlayersPanelWaitsForTheNextArrival) {
  StartQuietly(6);
  Ads().ShowStarter = true;
  Prefs().SetString("StarterPackAfterBFM", "0");
  // The settings must be open before the arrival is announced, because the test is about an offer
  // that finds the player's own panel in its way.
  FindInScenes<MainMenuState>()->OnClickSettingBtn();
  const Action arrive = [] { Send(RuxMessageType::OnLoadingCompleted); };
  EXPECT_THAT(Opening(1, arrive), IsEmpty());
  EXPECT_THAT(Opening(2, [&] { Close("SettingPanel"); }), IsEmpty())
      << "the offer belongs to an arrival, not to the close of the player's panel";
  // Nothing is prepared again before this second arrival, so the offer that opens shows that the
  // blocked one was not used up.
  EXPECT_THAT(Opening(1, arrive), ElementsAre("StarterPackPanel"));
}

TEST_F(ArrivalOffers, TheShopThatALaunchOpensIsFollowedByNoCorner) {
  StartQuietly(6);
  Store().FirstCheckOpen = true;
  Prefs().DeleteKey("Ad_EnergyChest_1");
  EXPECT_THAT(Opening(1, [] { Send(RuxMessageType::OnLoadingCompleted); }), ElementsAre("ShopPanel"));
  EXPECT_THAT(Opening(2, [&] { Close("ShopPanel"); }), IsEmpty());
  // In the restaurant the shop itself was the arrival's popup, so closing it brought nothing.
  // Going to the board is another arrival with its offer still to make, and there the close of the
  // shop brings the corner.
  GoTo(kMergeScene);
  EXPECT_THAT(Opening(2, [] { OpenShop(shop_tab::kGems); }), ElementsAre("ShopPanel"));
  EXPECT_THAT(Opening(2, [&] { Close("ShopPanel"); }), ElementsAre("RelaxCorner")) << "a new arrival's offer";
}

// The remove-ads offer that follows an order served in the restaurant waits, when the arrival has had its offer.
TEST_F(ArrivalOffers, AnOrderServedAfterTheArrivalsOfferOpensNoSecond) {
  // The board is cut down to a single "2_1_5", and the claim button further down has to come up
  // with that alone.
  StartQuietly(6, [](GameData& record) { record.IIDOnBoard = {Item("2_1_5", 1, 0)}; });
  Ads().ShowStarter = true;
  Prefs().SetString("StarterPackAfterBFM", "0");
  const Action arrive = [] { Send(RuxMessageType::OnLoadingCompleted); };
  EXPECT_THAT(Opening(1, arrive), ElementsAre("StarterPackPanel"));
  Close("StarterPackPanel");
  // The stored time is removed after the starter pack has had its turn. Removed earlier, it could
  // make the remove-ads offer a rival for the first arrival.
  Prefs().DeleteKey("remove_ads_popup_timestamp");
  Furniture().ShowTaskDetail(*Store().GetGameTaskData("0_1_13"));
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("claimBtn"); }, 5));
  EXPECT_THAT(Opening(3, [&] { driver->Tap("claimBtn"); }), IsEmpty());
  EXPECT_TRUE(Store().IsDoneTask("0_1_13"));
  EXPECT_THAT(Opening(1, arrive), ElementsAre("RemoveAdsPopup")) << "it was not lost";
}

}  // namespace
}  // namespace tavora
