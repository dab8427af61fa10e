/*
 * Opens prepared boards and checks what the scene makes of them: repair of bad records, reuse of
 * views, saving, tutorials, order ticks, toasts, day counts and layout. Open takes the pieces plus
 * an optional callback that edits the game record before the scene reads it. After that a test
 * acts through the driver, as a finger would, or calls the board directly, and lets time pass
 * before it looks. Records and views are reached by cell names of the form column_row.
 */
#include "board/board_fixture.h"
#include "board/scene/game_play_state.h"
#include "foundation/core/clock.h"

namespace tavora {
namespace {

using BoardSceneTest = BoardPlayTest;
using enum ITEM_STATUS;

TEST_F(BoardSceneTest, ADamagedBoardIsBuiltAndLosesNothingKnown) {
  Open({{"no_such_item", 0, 0},
        {kCone, 1, 1},
        {kPop, 1, 1},
        {kCocoa, 2, 9},
        {kChest, 5, 5},
        {kCone, 6, 6, DOUBLE_BUBBLE}},
       [](GameData& record) { record.IIDOnBoard[4]->UnlockStart = IngameItemData::kOpened; });
  // The unknown id is replaced by 204_4_1. Of the two items on 1_1 the first stays, while kPop and
  // the item from row 9, which is off the board, go to the queue in record order. Entry 4, the
  // chest marked as opened, leaves its cell empty, and the bubble on 6_6 turns into 204_4_3.
  EXPECT_EQ(IdAt("0_0"), "204_4_1");
  EXPECT_EQ(IdAt("1_1"), kCone);
  EXPECT_EQ(IdAt("5_5"), "");
  EXPECT_EQ(IdAt("6_6"), "204_4_3");
  ASSERT_EQ(Store().CountItemInQueue(), 2);
  EXPECT_EQ(Board().ListItemInQueue->at(0)->ID + " " + Board().ListItemInQueue->at(1)->ID, "17_1_2 18_1_1");
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(BoardSceneTest, APooledViewShowsNothingOfItsLastItem) {
  Open({{"16_2_5", 4, 3}, {kCone, 0, 0, COBWEBBED}});
  IItem& view = ViewAt("4_3");
  driver->Tap("4_3");
  // Every effect is switched on and two animations are cut off a quarter of a second in, so that
  // anything OnRemove fails to reset has a chance to show on the next item.
  for (int effect = 0; effect < kItemEffectCount; ++effect) view.SetActiveItemEff(ITEM_EFFECT{effect}, true);
  view.DOCanMergeAnimation({1, 0});
  view.DoAddTimeAnimation(1);
  driver->Wait(0.25);
  view.OnRemove();
  Board().SpawnItemController(kGenerator, *Board().GetItemHolder({2, 2}), Vec2{0}, COBWEBBED);
  driver->Wait(2);

  // The comparison means something only if the pool handed out the same view again, so that is
  // asserted first.
  ASSERT_EQ(&ViewAt("2_2"), &view);
  // Width and distance from the cell's own centre describe each graphic, which lets items with
  // different pictures on different cells be compared. The cobwebbed cone on 0_0 serves as the
  // model for the reused view.
  const auto looks = [](IItem& item) {
    std::vector<std::string> drawn;
    for (const Graphic* graphic : item.GetTransform().GetAllInChildren<Graphic>()) {
      const Rect rect = graphic->GetNode().ScreenRect();
      const Vec2 offset = rect.Center() - item.GetTransform().Parent()->ScreenRect().Center();
      drawn.push_back(fmt::format("{:.0f} wide, {:.0f} off", rect.Size().x, glm::length(offset)));
    }
    return drawn;
  };
  EXPECT_EQ(looks(view), looks(ViewAt("0_0")));
  // The view was selected by the tap before its removal, and the board must not keep pointing at
  // it.
  EXPECT_FALSE(Board().CurrentSelectedItem);
}

TEST_F(BoardSceneTest, TheBoardIsSavedEveryTenSecondsButNotDuringADrag) {
  Open({{kCone, 0, 0}});
  driver->Drag("0_0", "3_3");
  // The item is picked up again and held, so the eleven seconds cover a due save. The record still
  // has 0_0, which shows that neither the first drop nor the held drag wrote it; soon after the
  // release the overdue save stores 5_5.
  Carry({Pixel("3_3"), Pixel("5_5")});
  driver->Wait(11);
  EXPECT_EQ(SavedRecord().IIDOnBoard.at(0)->Point, Point(0, 0));
  driver->Up();
  driver->Wait(1.1);
  EXPECT_EQ(SavedRecord().IIDOnBoard.at(0)->Point, Point(5, 5));
}

TEST_F(BoardSceneTest, TutorialsStartOnceEachAndOnePerVisit) {
  std::string opened;
  // Takes the tutorial off the list of finished ones and swaps its template for a stub that notes
  // the id, so the string records which tutorials opened and in what order.
  const auto forget = [&](const std::string& id) {
    std::erase(Store().GetGameData().Tutorials, id);
    Assets().RegisterTemplate("Tutorials/" + id, [&opened, id](Node& parent) -> Node& {
      opened += id + " ";
      return parent.AddChild("Tutorial");
    });
  };
  Open(FilledAround({{kCone, 0, 0}}, {{1, 1}, {2, 2}, {3, 3}}));
  for (const char* id : {"3_1_3", "11100000", "GetItemFromInventoryTutorial", "204_4_3", "20000000"}) forget(id);
  // Each bar closes one visit. The first two visits open one tutorial each and the third opens
  // none, which gives "3_1_3 | GetItemFromInventoryTutorial | | ".
  for (int visit = 0; visit < 3; ++visit) {
    driver->Tap("BtnMenu");
    WaitForScene(kDecorationScene);
    GoTo(kMergeScene);
    opened += "| ";
  }
  Store().AddDoneTutorial("11100000");
  // Three items fill the three free cells. The two 204_4_3 open their tutorial once between them,
  // and as they form a pair, 20000000 does not start although the board is full.
  for (const char* id : {"204_4_3", "204_4_3", kPop})
    Board().SpawnItemController(id, *Board().GetRandomEmptyItemHolder(), Vec2{0}, NONE);
  EXPECT_EQ(opened, "3_1_3 | GetItemFromInventoryTutorial | | 204_4_3 ") << "the full board still has a pair";

  // One removal breaks the pair and the other takes the cone away. The two new items fill exactly
  // these two cells, so the board is full again without a pair and 20000000 starts.
  ViewAt("0_0").OnRemove();
  Board().DestroyItem(Store().GetRandomIngameItemData("204_4_3"));
  for (const char* id : {kCone, kCocoa})
    Board().SpawnItemController(id, *Board().GetRandomEmptyItemHolder(), Vec2{0}, NONE);
  EXPECT_THAT(opened, testing::EndsWith("20000000 "));
}

TEST_F(BoardSceneTest, OrderedItemsAreTickedCountedAndLeftOutOfTheHint) {
  Open({{kCone, 0, 0}, {kCone, 1, 0}, {kPop, 4, 4}, {kPop, 5, 5, COBWEBBED}});
  // The order now asks for two kPop. Changing it behind the board's back is why
  // CheckItemOnBoardTask is called by hand.
  Store().ListGameCurrentTasks.at(0).CompleteCondition = {{kPop, "2"}};
  Board().CheckItemOnBoardTask();
  EXPECT_TRUE(Shows("4_4", "goTaskComplete"));
  // The cobwebbed kPop does not count, so the order stands at one of two and no notification
  // shows.
  EXPECT_FALSE(Shows("5_5", "goTaskComplete") || driver->Find("taskNotification"));
  // The merge makes the second free kPop, which completes the order: both are ticked and the
  // notification reads 1.
  driver->Drag("0_0", "1_0");
  EXPECT_TRUE(Shows("1_0", "goTaskComplete"));
  EXPECT_EQ(driver->TextOf("taskNotification"), "1");
  // The two free kPop would match, but the order needs them, so the hint finds nothing to point
  // at.
  Board().CheckCanMerge();
  EXPECT_FALSE(Board().icCanMerge1);
}

TEST_F(BoardSceneTest, AToastDropsTheNextOneUntilItHasGone) {
  Open({{kCone, 0, 0}});
  GamePlayState::Instance().ShowNotification("The first");
  driver->Wait(0.5);
  GamePlayState::Instance().ShowNotification("The second");
  EXPECT_EQ(driver->TextOf("notification"), "The first");
  Shot("board_toast");
  driver->Wait(1);
  // At 1.5 seconds the first toast has gone and the second has not followed it: it was dropped,
  // not queued.
  EXPECT_FALSE(driver->Find("notification"));
}

TEST_F(BoardSceneTest, DaysAreCountedOnTheFirstVisitOfEachDay) {
  Open({{kCone, 0, 0}});
  // The restart three days later adds 3 to retent_typecount and 1 to days_playedcount; the one on
  // the same day adds nothing.
  for (const int daysAway : {3, 0}) {
    Restart(daysAway * kSecondsPerDay);
    GoTo(kMergeScene);
  }
  EXPECT_EQ(Prefs().GetInt("retent_typecount"), 3);
  EXPECT_EQ(Prefs().GetInt("days_playedcount"), 1);
  // An older version kept the day of the year.
  Prefs().SetInt("retent_typestamp", DateTime::Now().DayOfYear() - 2);
  // A stamp two days back plus the day that passes now makes three days, so the count goes from 3
  // to 6.
  Restart(kSecondsPerDay);
  GoTo(kMergeScene);
  EXPECT_EQ(Prefs().GetInt("retent_typecount"), 6);
}

TEST_F(BoardSceneTest, ANewPlayerIsPointedAtTheFirstGenerator) {
  SetTable("Item_Data", R"([{"ID":"1_2_4","ItemType":2,"NumberDropPerStack":1,"MaxStack":1,"StackRecharge":600}])");
  StartAtLevel(2, [](GameData& record) {
    record.IIDOnBoard = {Item("1_2_4", 4, 3)};
    record.DoneTasks.push_back("0_1_1");
  });
  GoTo(kMergeScene);
  const auto handShows = [this] { return driver->Find("handTutorial/Hand/Picture") != nullptr; };
  // Asserted because the next line dereferences handTutorial. The wait is a limit, not a delay: it
  // ends as soon as the hand shows.
  ASSERT_TRUE(driver->WaitUntil(handShows, 10));
  EXPECT_LT(glm::distance(Driver::CenterOf(*Scenes().Active().Find("handTutorial")), Pixel("4_3")), 1);
  GamePlayState::Instance().IgnoreLoopTutorial(true);
  // Here the full five seconds must pass without the hand, as a loop still running would bring it
  // back.
  EXPECT_FALSE(driver->WaitUntil(handShows, 5));
}

TEST_F(BoardSceneTest, EveryCellOfAFullBoardCanBeTappedOnEveryShapeOfScreen) {
  for (const Vec2 size : {Vec2{1080, 1920}, Vec2{540, 1200}, Vec2{720, 960}}) {
    options.size = size;
    Pieces items{{"17_1_6", 6, 3, DOUBLE_BUBBLE},
                 {kGenerator, 1, 3},
                 {kHamper, 2, 3},
                 {kChest, 3, 3},
                 {kHen, 4, 3},
                 {"204_4_6", 5, 3},
                 {kPiggyBank, 7, 3}};
    // Whole rows are filled with each covering status. The remainder keeps ids within 17_1_1 to
    // 17_1_8: column 7 gets level 8 and column 8 starts again at level 1.
    for (int x = 0; x < Point::kColumns; ++x)
      for (const auto& [y, status] : {std::pair{6, SEAL_CARTON}, {5, COBWEBBED}, {1, NONE}, {0, SEAL_TO_NONE}})
        items.push_back({fmt::format("17_1_{}", x % 8 + 1), x, y, status});
    // The size is read at a start, so the game of the previous size has to end first. On the first
    // pass there is none yet.
    if (driver) Quit();
    // The first piece is the bubble. A stamp of now keeps it from running out, as the one on the
    // damaged board does.
    Open(FilledAround(items), [](GameData& record) { record.IIDOnBoard[0]->BubbleTimeStamp = Clock::Now(); });
    driver->Tap("2_1");
    driver->Wait(0.6);
    for (const Ref<IHolder>& cell : Board().ItemHolders) EXPECT_TRUE(driver->CanTap(cell->GetTransform()));
    Shot(fmt::format("board_overlays_{}", size.x));
  }
}

// On a landscape window the board stands beside the counter and grows to the screen's height, so that it and the
// info bar, side by side, leave no wide band of the window empty; merging still works there.
TEST_F(BoardSceneTest, AWideWindowGrowsTheBoardBesideTheCounter) {
  constexpr float kLeastHeightShare = 0.55f, kLeastWidthShare = 0.85f, kClearOfFrame = 5;
  for (const Vec2 size : {Vec2{1440, 810}, Vec2{1440, 1080}, Vec2{960, 540}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    options.size = size;
    if (driver) Quit();
    // The two cones lie in opposite corners, so the drag below crosses the whole board and both
    // ends must map to the right cells at the new scale.
    Open(FilledAround({{kCone, 0, 0}, {kCone, 8, 6}}));
    const Rect board = driver->Get("Board").ScreenRect();
    const Rect infoBar = driver->Get("InfoBarPlace").ScreenRect();
    EXPECT_GE(board.Size().y / size.y, kLeastHeightShare);
    EXPECT_LE(infoBar.max.x, board.min.x) << "the info bar stands beside the board";
    EXPECT_GE((board.Size().x + infoBar.Size().x) / size.x, kLeastWidthShare);
    // A card that does not fit is cut off clear of the frame, where it reads as one to scroll to.
    EXPECT_LE(driver->Get("OrderStrip").ScreenRect().max.x, board.min.x - kClearOfFrame);
    // With y growing upwards, the board's lower edge has to stay above the top of the bottom row.
    EXPECT_GE(board.min.y, driver->Get("BottomRow").ScreenRect().max.y);
    for (const Ref<IHolder>& cell : Board().ItemHolders) EXPECT_TRUE(driver->CanTap(cell->GetTransform()));

    driver->Drag("0_0", "8_6");
    driver->Wait(0.5);
    EXPECT_EQ(IdAt("8_6"), kPop);
    Shot(fmt::format("board_wide_{}x{}", size.x, size.y));
  }

  // The window may turn while the board shows; the board then goes back under the counter.
  Screen().size = {540, 960};
  // The size changed without a restart; this gives the layout time to follow before it is
  // measured.
  driver->Wait(0.1);
  const Rect board = driver->Get("Board").ScreenRect();
  EXPECT_NEAR(board.Size().x, 540, 1);
  EXPECT_LE(board.max.y, driver->Get("OrderStrip").ScreenRect().min.y);
  EXPECT_GE(board.min.y, driver->Get("InfoBarPlace").ScreenRect().max.y);
  for (const Ref<IHolder>& cell : Board().ItemHolders) EXPECT_TRUE(driver->CanTap(cell->GetTransform()));
}

}  // namespace
}  // namespace tavora
