/*
 * Plays the loop between board and restaurant and checks that its results outlive a restart or a
 * kill. FinishLevelOrders makes a level end due, OnLoadingCompleted or a new launch carries it
 * out, and the skin panel then offers the styles of the renovated piece. Kill followed by
 * StartGame shows what had really been saved, so the tests compare level, gold, gems and skins
 * after it. Several tests use the short game, whose rewards the expected sums rely on.
 */
#include "foundation/core/animation_utilities.h"
#include "foundation/core/message_manager.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "restaurant_fixture.h"

namespace tavora {
namespace {

using testing::ElementsAre;

class MainMenu : public RestaurantTest {
 protected:
  // Waits up to 8 seconds for the button, then 0.6 more before it taps. A failed ASSERT leaves
  // just this helper, so the test goes on with its next line.
  void TapWhenThere(const char* name) {
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap(name); }, 8)) << name;
    driver->Wait(0.6);
    driver->Tap(name);
  }
};

TEST_F(MainMenu, TheCoreLoopByTapsAloneIsKeptOverARestart) {
  UseShortGame();
  StartQuietly(2, [](GameData& record) {
    // The board already holds a "2_1_2", so the finish button comes up without a merge.
    record.IIDOnBoard = {Item("1_2_4", 4, 3), Item("2_1_2", 1, 1)};
    Store().SetGold(1000);
  });
  EXPECT_EQ(driver->TextOf("taskNotification"), "1");
  driver->Tap("goBtnPlay");
  WaitForScene(kMergeScene);
  TapWhenThere("BtnFinish");
  driver->Wait(3);
  // The level panel may have opened by itself after the order. If it has not, its button opens it,
  // and both ways lead to BtnLevelUp.
  if (!driver->Find("BtnLevelUp")) TapWhenThere("BtnLevelPanel");
  TapWhenThere("BtnLevelUp");
  WaitForScene(kDecorationScene);

  // The piece is still bare on arrival, and its first style appears a moment later. This line has
  // to come before the wait for the animation.
  EXPECT_THAT(Shown(101), ElementsAre("1_101_0"));
  ASSERT_TRUE(driver->WaitUntil([] { return Piece(101).activeSkin->Get<Animator>()->IsPlaying("Appear"); }, 3));
  EXPECT_TRUE(CharacterAI::Instance().characterAnimator->skeletonAnimator->IsPlaying("happy"));
  driver->Wait(0.3);
  Shot("level_end");
  TapWhenThere("Skin3/btnUnlock");
  TapWhenThere("applyBtn");
  TapWhenThere("goBtnPlay");
  WaitForScene(kMergeScene);

  Kill();
  StartGame();
  EXPECT_EQ(Store().Level(), 3);
  EXPECT_THAT(Shown(101), ElementsAre("1_101_3"));
  EXPECT_TRUE(driver->CanTap("Furniture106/taskBubble"));
}

TEST_F(MainMenu, TheLevelEndIsPaidInOneSaveAndStopsAfterTheLastLevel) {
  UseShortGame();
  // The queue is emptied so that the count of 2 after the restart is made up of the level's reward
  // alone.
  StartQuietly(2, [](GameData& record) { record.ListItemInQueue.clear(); });
  const int gold = Store().Gold(), gems = Store().Gem();
  FinishLevelOrders();
  // The stored 2 has the reward paid twice: 32 gold and 8 gems in the sums below.
  Prefs().SetInt(DataController::kLevelRewardTimesKey, 2);
  Send(RuxMessageType::OnLoadingCompleted);
  // One frame is all the game gets before the kill. The new level, the reward and the removal of
  // the key must be saved together by then, or the next launch could pay again or not at all.
  driver->Frame();
  EXPECT_FALSE(Prefs().HasKey(DataController::kLevelRewardTimesKey));
  EXPECT_TRUE(FindInScenes<DecorationSkinPanel>(true)->callBackWhenClose);
  Kill();
  StartGame();
  EXPECT_EQ(Store().Level(), 3);
  EXPECT_EQ(Store().Gold(), gold + 2 * 2 * 8);
  EXPECT_EQ(Store().Gem(), gems + 2 * 4);
  EXPECT_EQ(Store().CountItemInQueue(), 2);
  EXPECT_THAT(Shown(101), ElementsAre("1_101_1"));

  // Level 3 is the last of the short game. The first restart ends it, and the second shows from
  // the saved record that the game rests at level 4 with no task bubble left.
  FinishLevelOrders();
  Restart();
  EXPECT_EQ(Prefs().GetInt("should_open_starter"), 1);
  Restart();
  EXPECT_EQ(Store().Level(), 4);
  EXPECT_FALSE(driver->Find("taskBubble"));
}

// The level end applies the piece's first style and offers the others; a restart before the player chose offers them
// again, as the level end did.
TEST_F(MainMenu, AStyleThatWasNeverChosenIsOfferedAgainAfterARestart) {
  constexpr int kWindows = 103;
  struct Case {
    const char* before;
    std::vector<const char*> taps;
    bool offeredAgain;
    int skin;
  };
  // Each case names what the player did before the restart, the taps for it, whether the panel
  // must come back and the skin worn then. A preview or a purchase is not yet a choice, so skin 1
  // is worn and the offer returns. Applying or closing settles it.
  const Case cases[] = {{"nothing", {}, true, 1},
                        {"a preview", {"Skin3"}, true, 1},
                        {"a purchase", {"Skin2/btnUnlock"}, true, 1},
                        {"applying", {"Skin2/btnUnlock", "applyBtn"}, false, 2},
                        {"closing", {"BtnClose"}, false, 1}};
  // Gives 0 when no panel is open, so a comparison with 0 means that nothing was offered.
  const auto sheetFor = [&] {
    auto* panel = FindInScenes<DecorationSkinPanel>();
    return panel ? panel->furnitureId : 0;
  };
  for (const Case& test : cases) {
    Kill();
    // Each case begins with an empty data folder, or the choice made in the case before would
    // still be saved. The game is killed first so that it does not run on while its files go.
    std::filesystem::remove_all(DataPath());
    StartQuietly(5, [](GameData&) { Store().SetGold(1000); });
    FinishLevelOrders();
    Send(RuxMessageType::OnLoadingCompleted);
    ASSERT_TRUE(driver->WaitUntil([&] { return sheetFor() == kWindows; }, 5)) << test.before;
    for (const char* name : test.taps) TapWhenThere(name);
    driver->Wait(1);
    Restart();
    driver->Wait(2);
    EXPECT_EQ(sheetFor() == kWindows, test.offeredAgain) << test.before;
    EXPECT_EQ(Furniture().GetDecorationState(kWindows)->Skin(), test.skin) << test.before;
    if (!test.offeredAgain) continue;
    Shot(fmt::format("style_offered_again_after_{}", test.before));
    EXPECT_TRUE(FindInScenes<DecorationSkinPanel>()->callBackWhenClose);
    // Closing the repeated offer counts as a choice too, so the restart after it must offer
    // nothing.
    TapWhenThere("BtnClose");
    driver->Wait(1);
    Restart();
    driver->Wait(2);
    EXPECT_EQ(sheetFor(), 0) << test.before;
  }
}

// The doubling video pays on the board, and the level ends in the restaurant: a kill between loses nothing.
TEST_F(MainMenu, TheDoubledLevelRewardOutlivesAKillOnTheWayToTheRestaurant) {
  UseShortGame();
  StartQuietly(2, [](GameData& record) { record.ListItemInQueue.clear(); });
  const int gold = Store().Gold(), gems = Store().Gem();
  FinishLevelOrders();
  // The served orders are saved and the doubling is stored, but no arrival is announced before the
  // kill. The next launch has to end the level from these two alone.
  Store().SaveData(false);
  Prefs().SetInt(DataController::kLevelRewardTimesKey, 2);
  driver->Frame();
  Kill();
  StartGame();
  EXPECT_EQ(Store().Level(), 3);
  EXPECT_EQ(Store().Gold(), gold + 2 * 2 * 8);
  EXPECT_EQ(Store().Gem(), gems + 2 * 4);
}

TEST_F(MainMenu, TheLevelEndLiftsLocksAndKeepsTheSkinsThatWereBought) {
  UseShortGame();
  StartQuietly(2);
  // Skin 2 is owned and worn before the piece's own level ends. Afterwards skin 1 is worn, as
  // after any level end here, and skin 2 drops to 0, which is still owned, not back to locked.
  Skins(101) = {0, 0, 1, DecorationState::kLocked};
  FinishLevelOrders();
  Send(RuxMessageType::OnLoadingCompleted);
  driver->Frame();
  EXPECT_THAT(Skins(101), ElementsAre(0, 1, 0, DecorationState::kLocked));
  driver->Wait(1.5);
  Shot("level_end_keeps_bought_skin");
}

TEST_F(MainMenu, AnOrderLeadsFromTheBoardToItsFurnitureAndItsDetail) {
  UseShortGame();
  StartQuietly(3);
  GoTo(kMergeScene);
  Send(RuxMessageType::OnBackToMergeScene);
  // Asked for on the board, the detail makes the game change to the restaurant by itself. The
  // order is then in progress, which is why the play button must be out of reach.
  Furniture().ShowTaskDetail(*Store().GetGameTaskData("0_9_2"));
  WaitForScene(kDecorationScene);
  EXPECT_TRUE(Furniture().isCompletingTask);
  EXPECT_FALSE(driver->CanTap("goBtnPlay"));
  driver->Wait(1);
  // The menu board's own view, lowered so that the view keeps to the room.
  EXPECT_NEAR(CameraTarget().x, -3.87f, 0.01f);
  EXPECT_LT(CameraTarget().y, 3.15f);
  EXPECT_TRUE(driver->CanTap("playBtn"));
}

TEST_F(MainMenu, PlayOpensTheLevelPanelWhileAMilestoneWaits) {
  // The milestone asks for levels 1 and 2, so at level 3 it is complete and waiting. The table has
  // to be set before the start.
  SetTable("Milestones_Data", R"([{"ID":1,"LevelRequire":[1,2],"IconID":"icon_23_6_1"}])");
  StartAtLevel(3);
  TapWhenThere("goBtnPlay");
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("BtnClaimMilestone"));
}

}  // namespace
}  // namespace tavora
