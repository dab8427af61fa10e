/*
 * Covers the skins of the restaurant's furniture: how saved rows are read, how a skin is
 * previewed, bought and applied, and how the bubbles and the panel fit the screen. A row has one
 * number per skin, indexed by the skin: 1 for the worn one, 0 for one that is owned, -1 for one
 * that is not. Previewing changes what Shown returns, buying changes the row and the gold, and
 * applying moves the 1. The fixture sets known prices before the game starts, and the tests drive
 * the panel by taps or through the pieces themselves.
 */
#include "foundation/core/message_manager.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/orders/daily_missions_controller.h"
#include "restaurant_fixture.h"

namespace tavora {
namespace {

using testing::ElementsAre;

constexpr int kCounter = 112, kFloor = 102;

class Furnishing : public RestaurantTest {
 protected:
  // Each piece gets the same prices, 300 for skin 2 and 500 for skin 3, so the amounts in the
  // tests do not depend on the table. The file is read and changed, not replaced, so its other
  // columns stay as they are.
  Furnishing() {
    auto table = json::Parse<DecorationCollection>(ReadFile("assets/tables/decoration_data.json").value());
    for (DecorationData& row : table.decorationsCollection) row.skinPrices = {0, 0, 300, 500};
    SetTable("decoration_data", json::Dump(table));
  }
  void StartWithGold(int gold) {
    StartQuietly(5, [gold](GameData&) { Store().SetGold(gold); });
  }
  // Must be called from the restaurant's usual view, where decorationBtn is there to tap. The
  // piece is panned to before the tap because its bubble may lie off the screen.
  void OpenPanelFromDecorationMode(int id) {
    driver->Tap("decorationBtn");
    PanTo(*Piece(id).decorationBubble);
    Shot("decoration_mode");
    driver->Tap(*Piece(id).decorationBubble);
    driver->Wait(1.5);
  }
};

TEST_F(Furnishing, ARowOfAnotherLengthKeepsWhatThePlayerOwns) {
  // Each case is an id, the saved row and the row expected after the start. A row of another
  // length is cut or filled with -1 to four entries, and skin 1 becomes owned: {0, -1, -1, 0, 1}
  // loses its fifth entry and turns into {0, 0, -1, 0}. A row that already has four entries stays
  // as it is, even with -1 for skin 1.
  const std::tuple<int, std::vector<int>, std::vector<int>> cases[] = {{201, {0, 0, 1}, {0, 0, 1, -1}},
                                                                       {202, {0, -1, -1, 0, 1}, {0, 0, -1, 0}},
                                                                       {203, {0}, {0, 0, -1, -1}},
                                                                       {204, {0, -1, 0, 1}, {0, -1, 0, 1}}};
  StartQuietly(2, [&](GameData& record) {
    for (const auto& [id, saved, merged] : cases) Skins(id) = saved;
    // Piece 205 loses its whole state, not just some entries, and must come back with the default
    // row.
    std::erase(record.decorationStates, Furniture().GetDecorationState(205));
  });
  for (const auto& [id, saved, merged] : cases) EXPECT_EQ(Skins(id), merged) << id;
  EXPECT_THAT(Skins(205), ElementsAre(0, 0, -1, -1));
  EXPECT_THAT(Shown(201), ElementsAre("2_201_2"));
}

TEST_F(Furnishing, ASkinIsPreviewedBoughtAndAppliedFromTheDecorationMode) {
  // Exactly the price of skin 2, so the purchase leaves 0 and tests the edge of what is
  // affordable.
  StartWithGold(300);
  OpenPanelFromDecorationMode(kCounter);
  // Entry 0 of the row is not counted: three skins can be had and one is owned.
  EXPECT_EQ(Piece(kCounter).ownedText->GetText(), "1/3");
  EXPECT_TRUE(Piece(kCounter).affordableMarker->ActiveSelf());
  EXPECT_TRUE(driver->Find("Skin1/focusFrame"));

  driver->Tap("Skin2");
  driver->Wait(1);
  Shot("skin_panel");
  EXPECT_THAT(Shown(kCounter), ElementsAre("1_112_2"));
  // A skin that is not owned can be looked at but not applied, so the button is missing during
  // this preview.
  EXPECT_FALSE(driver->Find("applyBtn"));
  EXPECT_FALSE(driver->Find("Skin2/Slot/shortOfGold")) << "affordable";
  // Skin 3 costs 500 and the player has 300. After the purchase below the gold is 0, and the same
  // label asks for 500.
  EXPECT_EQ(driver->TextOf("Skin3/Slot/shortOfGold"), "Need 200 more coins");

  driver->Tap("Skin2/btnUnlock");
  EXPECT_EQ(Store().Gold(), 0);
  EXPECT_FALSE(driver->Find("Skin2/Slot/shortOfGold")) << "owned";
  EXPECT_EQ(driver->TextOf("Skin3/Slot/shortOfGold"), "Need 500 more coins");
  // Buying does not dress the piece. Skin 2 goes from -1 to 0 while the 1 stays with skin 1, until
  // applyBtn moves it.
  EXPECT_THAT(SavedSkins(kCounter), ElementsAre(0, 1, 0, -1));
  EXPECT_EQ(Progress(Mission::BuySkin), 1);
  driver->Tap("applyBtn");
  driver->Wait(0.5);
  EXPECT_TRUE(Piece(kCounter).activeSkin->Get<Animator>()->IsPlaying("Appear"));
  EXPECT_THAT(SavedSkins(kCounter), ElementsAre(0, 0, 1, -1));
  EXPECT_EQ(driver->TextOf("Furniture112/decorationBubble"), "2/3");
  // Skin 3 is the one left to buy, and at 0 gold it is out of reach, so the marker goes out.
  EXPECT_FALSE(Piece(kCounter).affordableMarker->ActiveSelf());
  EXPECT_FALSE(driver->Find("Furniture109/decorationBubble")) << "a worn piece has no bubble";

  driver->Tap("menuBtn");
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Find("goBtnPlay"));
  EXPECT_FALSE(driver->Find("decorationBubble"));
}

TEST_F(Furnishing, ClosingUndoesAPreviewAndNothingIsBoughtUnasked) {
  // One coin short of skin 3, so BuySkin has to refuse it.
  StartWithGold(499);
  OpenPanelFromDecorationMode(kCounter);
  driver->Tap("Skin3");
  driver->Wait(1);
  driver->Tap("DecorationSkinState/bottomRegions/Sheet/BtnClose");
  driver->Wait(1);
  EXPECT_THAT(Shown(kCounter), ElementsAre("1_112_1"));

  Piece(kCounter).OnClickRenovateBtn();
  driver->Wait(1);
  EXPECT_FALSE(Furniture().BuySkin(kCounter, 3));
  // The message and the apply press come as if the purchase had gone through. The refused skin
  // must be neither owned nor worn afterwards, and the gold must be whole.
  Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{kCounter});
  FindInScenes<DecorationSkinPanel>()->OnClickApplyBtn();
  EXPECT_THAT(Skins(kCounter), ElementsAre(0, 1, -1, -1));
  EXPECT_EQ(Store().Gold(), 499);
}

TEST_F(Furnishing, ThePanelFitsEveryScreenAndClearsTheBanner) {
  for (const Vec2 size : {Vec2{432, 960}, Vec2{720, 960}}) {
    options.size = size;
    // The driver is null on the first pass, which starts the game at level 22. The second pass
    // restarts that game so that it comes up in the new size.
    driver ? Restart() : StartQuietly(22);
    driver->Wait(2);
    for (const int id : {202, 204}) {
      Piece(id).OnClickRenovateBtn();
      driver->Wait(1.5);
      Shot(fmt::format("skin_panel_{}_{}", size.x, id));
      // The first and the last skin stand at the two ends of the choice, so tapping both shows
      // that the whole row fits on the screen.
      for (const char* name : {"Skin1", "Skin3/btnUnlock", "Sheet/BtnClose"}) EXPECT_TRUE(driver->CanTap(name)) << name;
      const Node& icon = driver->Get("Skin1/Slot");
      EXPECT_TRUE(icon.ScreenRect().Contains(icon.Find("Tiles")->Child(0).ScreenRect().Center()));
      driver->Tap("applyBtn");
    }
  }
}

TEST_F(Furnishing, DecorationBubblesLowOnTheScreenStandAboveTheBar) {
  StartWithGold(0);
  driver->Tap("decorationBtn");
  driver->Wait(1);
  const Node& bar = driver->Get("MenuDecorationState/bottomRegions");
  int nearTheBar = 0;
  // The swipes add up to -450 and then come back by 600, to 150 beyond the start, so bubbles on
  // both sides of the first view pass the bar.
  for (const float swipe : {0, -150, -150, -150, 300, 300}) {
    if (swipe != 0) Swipe({0, swipe});
    driver->Wait(0.5);
    const Rect barRect = bar.ScreenRect();
    for (const DecorationItem* piece : FindAllInScenes<DecorationItem>()) {
      const Rect bubble = piece->decorationBubble->ScreenRect();
      const bool overBar = bubble.max.x > barRect.min.x && bubble.min.x < barRect.max.x;
      // Hidden bubbles, those beside the bar and those cut off by the screen's lower edge say
      // nothing about the rule and are left out.
      if (!piece->decorationBubble->ActiveInHierarchy() || !overBar || bubble.min.y < 0) continue;
      EXPECT_GT(bubble.min.y, barRect.max.y) << piece->id << " after swiping " << swipe;
      // Counts the bubbles less than one bar height above the bar. Without the check after the
      // loop the test would also pass if no bubble ever came near.
      nearTheBar += bubble.min.y < barRect.max.y + barRect.Size().y;
    }
  }
  EXPECT_GT(nearTheBar, 0);
}

TEST_F(Furnishing, OverlappingSwapsLeaveOnlyTheLastSkin) {
  StartWithGold(0);
  for (const int id : {kCounter, kFloor}) {
    // The first message waits for the camera's whole glide, the later ones for less and less of it.
    for (const int skin : {2, 3, 1, 2, 3}) {
      // The five requests start 0.2 seconds apart and overlap, and a later one may be ready before
      // an earlier one. Skin 3, the last one asked for, must win all the same.
      Furniture().SetDecorationSkin(id, skin, false);
      driver->Wait(0.2);
    }
    driver->Wait(2.5);
    EXPECT_THAT(Shown(id), ElementsAre(fmt::format("1_{}_3", id)));

    // These three start with no frame between them, and the last one asks for skin 2, so the
    // result differs from that of the loop above.
    for (const int skin : {1, 3, 2}) Piece(id).StartRoutine(Piece(id).ChangeSkin(skin, skin != 2));
    driver->Wait(1.5);
    EXPECT_THAT(Shown(id), ElementsAre(fmt::format("1_{}_2", id)));
  }
}

TEST_F(Furnishing, OnlyALongStillPressOpensThePanel) {
  StartWithGold(0);
  const Node& counter = *driver->Get("1_112_1").GetInChildren<Image>()->GetNode().Parent();
  PanTo(counter);
  // Taken after PanTo, because panning moves the counter on the screen.
  const Vec2 point = Driver::CenterOf(counter.Child(0));
  const auto press = [&](double seconds) {
    driver->Down(point);
    driver->Wait(seconds);
  };
  driver->Wait(0.6);
  press(1);
  Shot("hold");
  EXPECT_TRUE(driver->Find("FingerHold"));
  driver->Up();
  // This press follows the release at once and is ignored, though it is long enough. The same 1.6
  // seconds after a pause of 0.6 open the panel below, while the first press of 1 second got no
  // further than the finger sign.
  press(1.6);
  EXPECT_FALSE(driver->Find("FingerHold") || driver->Find("Sheet")) << "too soon after the release";
  driver->Up();
  driver->Wait(0.6);
  press(1.6);
  EXPECT_EQ(FindInScenes<DecorationSkinPanel>(true)->furnitureId, kCounter);
  EXPECT_FALSE(driver->Find("FingerHold"));
}

}  // namespace
}  // namespace tavora
