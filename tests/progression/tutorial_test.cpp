// The tutorials after the opening, each from its own trigger, and the ways in which one can go wrong.
#include "progression/tutorial/tutorial.h"

#include "board/inventory/inventory_holder.h"
#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "board/scene/tutorial_ids.h"
#include "economy/ads/ads_controller.h"
#include "economy/offers/offer_clock.h"
#include "economy/shop/daily_offer_element.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/restaurant_fixture.h"
#include "progression/tutorial/dialog_controller.h"
#include "support/board_invariant.h"
#include "support/tutorial_follower.h"

namespace tavora {
namespace {

// Gives the tests below their starting points and Follow, which plays a tutorial through and
// reports its steps for comparison.
class TutorialTest : public RestaurantTest {
 protected:
  /// Starts at a level with only these tutorials still to come.
  void StartBefore(const std::vector<std::string>& ids, int level,
                   const std::function<void(GameData&)>& prepare = nullptr) {
    StartQuietly(level, prepare);
    // Erased once the scene has started, so this arrival can't set the tutorial off; it waits for
    // the next trigger, such as a scene change or a tap.
    for (const std::string& id : ids) std::erase(Store().GetGameData().Tutorials, id);
  }

  // An item and its cell, column first, for OpenBoard.
  struct Placed {
    const char* id;
    int x, y;
    ITEM_STATUS status = ITEM_STATUS::NONE;
  };

  /// The same on a board that holds just these items.
  void OpenBoard(const std::vector<std::string>& ids, int level, const std::vector<Placed>& items) {
    // The records are replaced before the merge scene loads, so the board is built from them.
    StartBefore(ids, level, [&](GameData& record) {
      record.IIDOnBoard.clear();
      for (const auto& [id, x, y, status] : items) record.IIDOnBoard.push_back(Item(id, x, y, status));
    });
    GoTo(kMergeScene);
  }

  void AwaitStep(const std::string& step) {
    // A failed ASSERT leaves this helper and not the calling test, which carries on.
    ASSERT_TRUE(driver->WaitUntil([&] { return TutorialStep() == step; }, 8)) << "at '" << TutorialStep() << "'";
    driver->Wait(0.7);
  }

  /// Follows every tutorial that comes to its end, and answers the steps that stayed on the screen.
  std::string Follow() {
    std::string seen, last;
    // The first wait is longer, since a tutorial may take a while to appear; afterwards one second
    // without any ends the loop. The limit of 80 moves stops a step that can't be completed from
    // running for ever.
    for (int moves = 0; moves < 80 && driver->WaitUntil(Tutorial::Showing, moves == 0 ? 8 : 1); ++moves) {
      if (const std::string step = TutorialStep(); step.starts_with("tut_") && step != last) {
        driver->Wait(1.1);
        // A step that passes by itself within this time is left out of the answer, which is why
        // expected lists hold just the steps that wait for the player.
        if (TutorialStep() != step) continue;
        // It is drawn under the dimming, where it would still show faintly.
        const auto* board = GamePlayState::TryInstance();
        // In the restaurant there is no board, and nothing to check.
        EXPECT_TRUE(!board || board->IsLoopTutorialIgnored()) << step;
        Shot("later_" + (last = step));
        if (step == "tut_decorate_skin") {
          // The hand must not hide the price of the skin that it points at.
          EXPECT_FALSE(HandCovers(*driver->Get("Skin2").Find("txtCost")));
        }
        seen += (seen.empty() ? "" : " ") + step;
      }
      FollowTutorial(*driver);
    }
    ExpectEverythingGivenBack();
    return seen;
  }

  // What a tutorial may take hold of while it runs must be free again after it: the flow of time,
  // the board's hints, the inventory button and the drawing order of canvases.
  void ExpectEverythingGivenBack() {
    EXPECT_FALSE(FindInScenes<Tutorial>());
    EXPECT_EQ(Time().scale, 1);
    // The remaining checks need a board, so outside the merge scene they are left out.
    if (!GamePlayController::TryInstance()) return;
    EXPECT_TRUE(BoardIsSound());
    EXPECT_FALSE(GamePlayState::Instance().IsLoopTutorialIgnored());
    EXPECT_TRUE(Board().BtnInventory->Get<InventoryHolder>()->CanClick);
    // Inactive canvases count too, as one could be hidden while still lifted.
    for (const Canvas* canvas : FindAllInScenes<Canvas>(true))
      EXPECT_NE(canvas->sortingOrder, sorting::kLifted) << canvas->GetNode().Path();
  }

  static GamePlayController& Board() { return GamePlayController::Instance(); }
  static void Drop(const std::string& id, Point point) {
    Board().SpawnItemController(id, *Board().GetItemHolder(point), Vec2{0}, ITEM_STATUS::NONE);
  }
  // The cell must hold an item, because the result is dereferenced unchecked.
  static IItem& ViewAt(int x, int y) { return *Board().GetItemHolder({x, y})->GetIItem(); }

  /// Puts what the order asks for on the board, and opens its detail from the list.
  void OpenDetailOf(const std::string& tutorial, int level, const std::string& order) {
    // The level's other orders are marked as done, which leaves the wanted one as the order to
    // finish in the list.
    StartBefore({tutorial}, level, [&](GameData& record) {
      for (const std::string& other : Store().GetPlayerLevelData(level)->TaskRequire)
        if (other != order) record.DoneTasks.push_back(other);
    });
    const auto task = std::ranges::find(Store().ListGameCurrentTasks, order, &GameTask::TaskID);
    ASSERT_NE(task, Store().ListGameCurrentTasks.end());
    ItemRecords& board = Store().GetGameData().IIDOnBoard;
    board.clear();
    // The column is the number of items placed so far, so three conditions fill columns 0, 1 and 2
    // of row 0.
    for (const KeyValue& wanted : task->CompleteCondition) board.push_back(Item(wanted.Key, std::ssize(board), 0));
    driver->Tap("taskBtn");
    driver->Wait(0.6);
    driver->Tap("TaskRow/Line/BtnFinish");
    // The detail opens with a delay, and the tests that follow tap this button at once.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("claimBtn") != nullptr; }));
    driver->Wait(0.5);
  }
};

// An item whose tutorial has the same id as the item itself.
struct ItemCase {
  const char* id;
  // What Follow should answer, separated by spaces.
  const char* steps;
  // How many of the item remain afterwards: 0 for those used up by the tutorial.
  int leftOnBoard;
  // Whether a chest is being unlocked at the end.
  bool opens;

  friend void PrintTo(const ItemCase& item, std::ostream* out) { *out << item.id; }
};

class ItemTutorialTest : public TutorialTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(ItemTutorialTest, RunsWhenTheItemComesOutOfTheQueue) {
  const auto [id, steps, leftOnBoard, opens] = GetParam();
  // The one id serves twice: it names the tutorial to bring back and the item waiting in the
  // queue.
  StartBefore({id}, 6, [](GameData& record) { record.ListItemInQueue = {Item(GetParam().id)}; });
  GoTo(kMergeScene);
  driver->Wait(0.5);
  // Takes the item out of the queue, which is the trigger.
  driver->Tap("ItemInQueue");
  EXPECT_EQ(Follow(), steps);
  EXPECT_EQ(Store().CountItem(id), leftOnBoard);
  EXPECT_EQ(!Store().GetGameData().CurrentUnlockChest.empty(), opens);
}

// The chest rows share their steps and alone leave something unlocking. The coins and the energy
// jar are used up, so none is left to count.
INSTANTIATE_TEST_SUITE_P(Items, ItemTutorialTest,
                         testing::Values(ItemCase{"23_6_1", "tut_chest_select tut_chest_open", 1, true},
                                         ItemCase{"107_6_1", "tut_chest_select tut_chest_open", 1, true},
                                         ItemCase{"207_7_1", "tut_time_box", 1, false},
                                         ItemCase{"27_4_1", "tut_locket tut_sell", 1, false},
                                         ItemCase{"204_4_3", "tut_coins", 0, false},
                                         ItemCase{"202_4_5", "tut_energy_jar", 0, false},
                                         ItemCase{"209_4_5", "tut_hourglass", 1, false}),
                         [](const auto& info) { return std::string(info.param.id); });

class BubbleTutorialTest : public TutorialTest {
 protected:
  // The bubble is spawned after the board has opened, since its appearance is the trigger. Its
  // stamp is the present moment, so it doesn't count as an old one.
  void MakeFirstBubble() {
    OpenBoard({"tutorialDoubBubble"}, 6, {{"3_1_1", 0, 0}});
    const ItemRecord bubble = Item("209_4_1", 4, 3, ITEM_STATUS::DOUBLE_BUBBLE);
    bubble->BubbleTimeStamp = Clock::Now();
    Board().SpawnItemController(bubble, *Board().GetItemHolder({4, 3}), Vec2{0});
  }
};

TEST_F(BubbleTutorialTest, FreesItForNothingAndOnlyThenCountsAsDone) {
  MakeFirstBubble();
  const int gems = Store().Gem();
  AwaitStep("tut_bubble");
  // The first step holds the game still, so the bubble can't run out while the player reads.
  EXPECT_EQ(Time().scale, 0);
  EXPECT_FALSE(Store().IsDoneTutorial("tutorialDoubBubble"));
  EXPECT_EQ(Follow(), "tut_bubble tut_bubble_free");
  EXPECT_TRUE(ViewAt(4, 3).GetIngameItemData()->IsFree());
  // The count from before the tutorial shows that freeing the item cost nothing.
  EXPECT_EQ(Store().Gem(), gems);
  EXPECT_TRUE(Store().IsDoneTutorial("tutorialDoubBubble"));
}

// A wide window draws the board larger; the frame and its button still cover the whole cell.
TEST_F(BubbleTutorialTest, ItsFrameCoversTheCellOnAWideWindow) {
  // Has to come before the start, which creates the window at this size.
  options.size = {1440, 810};
  MakeFirstBubble();
  AwaitStep("tut_bubble");
  const Rect cell = driver->Get("4_3").ScreenRect();
  for (const char* marker : {"focusFrame", "iteractBtn"}) {
    const Rect frame = driver->Get(marker).ScreenRect();
    // Distances can't be negative, so a sum near zero means that both corners match, together
    // within a pixel.
    EXPECT_NEAR(glm::distance(frame.min, cell.min) + glm::distance(frame.max, cell.max), 0, 1) << marker;
  }
}

TEST_F(BubbleTutorialTest, IsAbandonedWhenTheBubbleGoes) {
  MakeFirstBubble();
  AwaitStep("tut_bubble");
  // Takes the bubble away behind the tutorial's back.
  ViewAt(4, 3).OnRemove();
  EXPECT_EQ(Follow(), "tut_bubble");
  // Not marked as done, so the next bubble can bring it again.
  EXPECT_FALSE(Store().IsDoneTutorial("tutorialDoubBubble"));
}

TEST_F(BubbleTutorialTest, LeavingTheSceneWhileItHoldsTheGameStillLetsTimeRun) {
  MakeFirstBubble();
  AwaitStep("tut_bubble");
  // Leaves while the time scale is still 0, which would freeze the next scene if nobody set it
  // back.
  GoTo(kDecorationScene);
  ExpectEverythingGivenBack();
}

TEST_F(TutorialTest, AFullBoardWithoutAnIceTrayStoresSomethingElse) {
  std::vector<Placed> items;
  // Covers all the cells by index and skips (2,5), which the dropped item then fills, so it is the
  // drop that makes the board full.
  for (int index = 0; index < Point::kColumns * Point::kRows; ++index)
    if (const Point point(index); point != Point(2, 5))
      items.push_back({"3_1_1", point.X, point.Y, ITEM_STATUS::SEAL_CARTON});
  OpenBoard({"20000000"}, 4, items);
  Drop("3_1_8", {2, 5});
  EXPECT_EQ(Follow(), "tut_store tut_stored");
  ASSERT_EQ(Store().GetGameData().IIDInInventory.size(), 1u);
  EXPECT_TRUE(driver->Find("InventoryPanel"));
}

TEST_F(TutorialTest, TheFirstRechargeIsFree) {
  OpenBoard({"tutorialRecharge"}, 4, {{"4_2_4", 4, 3}});
  IngameItemData& record = *ViewAt(4, 3).GetIngameItemData();
  // Both counters go to zero and the stamp to now, which makes the source empty with its wait just
  // begun.
  record.CurrentItemCandrop = record.Stack = 0;
  record.DropItemTimeStamp = Clock::Now();
  const int gems = Store().Gem();
  driver->Tap("4_3");
  driver->Wait(0.5);
  // The button must show the word with no currency icon beside it.
  EXPECT_EQ(driver->TextOf("txtSpeedUpCost"), "Free");
  EXPECT_FALSE(driver->Find("btnRechargeOrSpeedUp/Line/Icon"));
  EXPECT_EQ(Follow(), "tut_recharge");
  EXPECT_GT(record.CurrentItemCandrop, 0);
  EXPECT_EQ(Store().Gem(), gems);
}

TEST_F(TutorialTest, TheShopsFreeSupplyCountsAsTodays) {
  StartBefore({"ShopTutorial"}, 5);
  GoTo(kMergeScene);
  EXPECT_EQ(Follow(), "tut_shop_open tut_shop_tab tut_shop_free");
  // The claim made in the tutorial uses up the day's offer instead of adding an extra one.
  EXPECT_FALSE(DailyOfferElement::IsOfferActive(supply_key::kFree));
}

// It ends on the free supply's claim: on a day on which that is gone it would end on a greyed button.
TEST_F(TutorialTest, TheShopTutorialWaitsForADayWithTheFreeSupply) {
  StartBefore({"ShopTutorial"}, 5);
  MarkToday(supply_key::kFree);
  // The video supply stays available, which shows that the tutorial waits for the free one in
  // particular and not just for any offer.
  Prefs().DeleteKey(supply_key::kVideo);
  GoTo(kMergeScene);
  driver->Wait(2);
  EXPECT_FALSE(Tutorial::Showing());
  EXPECT_FALSE(Store().IsDoneTutorial("ShopTutorial"));
}

TEST_F(TutorialTest, EnergyIsBoughtOnlyByATapOnItsButton) {
  StartBefore({"FirstBuyEnergy"}, 4);
  const int gems = Store().Gem();
  driver->Tap("BtnEnergy");
  AwaitStep("tut_buy_energy");
  // A press away from the button closes the tutorial without buying.
  driver->Down({20, 200});
  driver->Up();
  driver->Wait(1);
  ExpectEverythingGivenBack();
  EXPECT_EQ(Store().Gem(), gems);
  // The tutorial is created directly this time, so the purchase can be tested without finding its
  // trigger again.
  Instantiate(TutorialTemplate("FirstBuyEnergy"));
  EXPECT_EQ(Follow(), "tut_buy_energy");
  EXPECT_LT(Store().Gem(), gems);
}

TEST_F(TutorialTest, TheEnergyTutorialsBoxStaysClearOfTheBanner) {
  StartBefore({"FirstBuyEnergy"}, 10);
  // The banner is up before the tutorial starts, so the box has to be placed with it in view.
  Ads().ShowBannerAds();
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("BannerAd"); }));
  driver->Tap("BtnEnergy");
  AwaitStep("tut_buy_energy");
  Shot("buy_energy_banner");
  const Rect banner = driver->Get("BannerAd/Strip").ScreenRect();
  EXPECT_TRUE(driver->Get("dialogPanel").ScreenRect().Intersection(banner).Empty());
}

TEST_F(TutorialTest, TheFirstOrdersDetailLeadsToLevelTwo) {
  OpenDetailOf("0_1_1_1", 1, "0_1_1");
  EXPECT_EQ(Follow(), "tut_claim tut_level_ready tut_level_up");
  // The level rises some time after the last step has gone, hence the wait.
  EXPECT_TRUE(driver->WaitUntil([] { return Store().Level() == 2; }));
}

TEST_F(TutorialTest, TheSecondOrdersDetailLeadsToAPreviewedStyle) {
  OpenDetailOf("13000000", 2, "0_2_1");
  // The claim sets this tutorial off, whereas in the test above the claim is its first step.
  driver->Tap("claimBtn");
  EXPECT_EQ(Follow(), "tut_decorate tut_decorate_piece tut_decorate_skin");
  driver->Wait(1);
  EXPECT_EQ(Piece(112).skin, 2);
}

TEST_F(TutorialTest, ALevelFiveDetailLeadsToTheLevelPanel) {
  OpenDetailOf("15000000", 5, "0_1_9");
  driver->Tap("claimBtn");
  EXPECT_EQ(Follow(), "tut_progress");
  EXPECT_TRUE(driver->Find("LevelPanel"));
}

TEST_F(TutorialTest, ALevelSixDetailTellsOfTheLongPress) {
  OpenDetailOf("17000000", 6, "0_1_13");
  driver->Tap("claimBtn");
  EXPECT_EQ(Follow(), "tut_hold_1 tut_hold_2");
}

// The board serves these orders too, and never opens the claim that the tutorial follows.
TEST_F(TutorialTest, AnOrderServedOnTheBoardBringsItsTutorialAtTheNextArrivalOnly) {
  // The order is already done when the game starts, as if served on the board. The tutorial is
  // brought back after that arrival, so the return from the board is the first that can show it.
  StartBefore({"15000000"}, 5, [](GameData& record) { record.DoneTasks.push_back("0_1_9"); });
  GoTo(kMergeScene);
  GoTo(kDecorationScene);
  EXPECT_EQ(Follow(), "tut_progress");
  // A second round trip shows that it doesn't come back.
  GoTo(kMergeScene);
  GoTo(kDecorationScene);
  driver->Wait(2);
  EXPECT_FALSE(Tutorial::Showing());
}

TEST_F(TutorialTest, TheOrderListLeadsToTheReadyOrder) {
  StartBefore({"12000000"}, 4);
  driver->Tap("taskBtn");
  EXPECT_EQ(Follow(), "tut_task_list");
  EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanTap("claimBtn"); }));
}

TEST_F(TutorialTest, DailyOrdersAreShownWhenTheirPopupCloses) {
  StartBefore({"DailyTutorial", "tut_dailyTask_2"}, 7);
  GoTo(kMergeScene);
  driver->Wait(1);
  // Closing the popup is the trigger; until then the two tutorials wait.
  driver->Tap("BtnOk");
  EXPECT_EQ(Follow(), "tut_daily_order tut_daily_list");
}

TEST_F(TutorialTest, TheFirstDailyMissionIsClaimed) {
  StartBefore({"ShowDailyMission"}, 6);
  Prefs().SetInt(MainMenuState::kCanShowDailyMission, 1);
  // The introduction belongs to the arrival, and the one made by StartBefore has passed.
  Restart();
  EXPECT_EQ(Follow(), "tut_missions tut_mission_claim");
  EXPECT_EQ(DailyMissionsController::Instance().Progress(1), DailyMissionsController::kClaimed);
}

// The rows sort themselves: here the first in the list is claimed, and sorted to the foot of the list.
TEST_F(TutorialTest, TheMissionTutorialPointsAtTheMissionThatIsDone) {
  constexpr int kMerges = static_cast<int>(Mission::Merge);
  StartBefore({"ShowDailyMission"}, 6);
  Prefs().SetInt(MainMenuState::kCanShowDailyMission, 1);
  DailyMissionsController& missions = DailyMissionsController::Instance();
  // Mission 1 counts as claimed already, while the merge mission has reached its full count and is
  // still unclaimed, so it is the one to point at.
  missions.GetDailyMissionsSave(1)->Value = std::to_string(DailyMissionsController::kClaimed);
  missions.GetDailyMissionsSave(kMerges)->Value = std::to_string(missions.GetDailyMissionsData(kMerges)->Count);
  // The restart reads the missions back from the save, so the values must be written first.
  Store().SaveData(false);
  Restart();
  AwaitStep("tut_missions");
  FollowTutorial(*driver);
  AwaitStep("tut_mission_claim");
  Shot("mission_claim_done_one");
  // The row is found by its mission number, because its position changes with the sorting.
  const Node& claim = *driver->Get(fmt::format("Mission{}", kMerges)).Find("btnClaim");
  EXPECT_TRUE(HandCovers(claim));
  EXPECT_EQ(Follow(), "tut_mission_claim");
  // The restart made a new world, with a controller of its own.
  EXPECT_EQ(DailyMissionsController::Instance().Progress(kMerges), DailyMissionsController::kClaimed);
}

TEST_F(TutorialTest, TheLastPieceOfTheCafeBringsTheSecondStory) {
  StartBefore({"Story_OpenRes2"}, 14);
  // With the level's orders done, the restart arrives at the choice of a skin, and applying it
  // leads into the story.
  FinishLevelOrders();
  Restart();
  driver->Wait(2);
  driver->Tap("applyBtn");
  EXPECT_EQ(Follow(), "tut_next_door_1 tut_next_door_2 tut_next_door_3");
}

TEST_F(TutorialTest, AStoryPageCompletesThenTurnsAndTheStoryCanBeSkipped) {
  StartGame();
  // Short enough that the page's text is still appearing, so the first tap completes it and the
  // second turns the page.
  driver->Wait(0.1);
  driver->Tap("BtnNext");
  EXPECT_EQ(TutorialStep(), "tut_story_1");
  driver->Tap("BtnNext");
  EXPECT_EQ(TutorialStep(), "tut_story_2");
  driver->Tap("BtnSkip");
  EXPECT_EQ(TutorialStep(), "tut_hello_1");
}

TEST_F(TutorialTest, ANewMessageCancelsABoxsPendingClose) {
  OpenBoard({"209_4_5"}, 6, {{"3_1_1", 0, 0}});
  Drop("209_4_5", {4, 3});
  AwaitStep("tut_hourglass");
  // An empty payload closes the box, but with a delay.
  Send(RuxMessageType::TutorialDialog, TutorialDialogPayload{});
  // A single frame keeps the close pending when the new message arrives; the second's wait further
  // down outlasts it.
  driver->Frame();
  Send(RuxMessageType::TutorialDialog, TutorialDialogPayload{.dialogType = 0, .text = "Still here"});
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("dialog"), "Still here");
}

TEST_F(TutorialTest, TutorialsThatStartTogetherTakeTurns) {
  OpenBoard({"204_4_3", "209_4_5", "107_6_1"}, 5, {{"3_1_1", 0, 0}});
  Drop("204_4_3", {1, 1});
  Drop("209_4_5", {4, 3});
  Drop("107_6_1", {5, 3});
  // All three exist from the start and wait for one another; the steps then come in the order of
  // the drops.
  EXPECT_EQ(FindAllInScenes<Tutorial>().size(), 3u);
  EXPECT_EQ(Follow(), "tut_coins tut_hourglass tut_chest_select tut_chest_open");
}

TEST_F(TutorialTest, StepsWhoseItemsAreTakenAwayOrWhoseSourceIsEmptyAreSkipped) {
  StartBefore({"3_1_3"}, 1);
  GoTo(kMergeScene);
  AwaitStep("tut_merge_ice");
  // Without this item the merge can't be made, so the tutorial should move on to the fridge.
  Board().GetItemControllerByItemID("1_1_1", ITEM_STATUS::NONE)->OnRemove();
  AwaitStep("tut_tap_fridge");
  IngameItemData& fridge = *Board().GetItemControllerByItemID("1_2_4", ITEM_STATUS::NONE)->GetIngameItemData();
  // Empties the source while its step is showing. Nothing more can be asked of it, so Follow sees
  // this step and no other.
  fridge.CurrentItemCandrop = 0;
  fridge.DropItemTimeStamp = Clock::Now();
  EXPECT_EQ(Follow(), "tut_tap_fridge");
}

TEST_F(TutorialTest, AMergeStepStandsAsideUntilARewardPopupIsClosed) {
  StartBefore({"3_1_3"}, 1);
  GoTo(kMergeScene);
  AwaitStep("tut_merge_ice");
  ShowRewards({{"Coin", "1"}});
  // Tries to carry out the step under the popup, which must not advance it.
  FollowTutorial(*driver);
  driver->Wait(2);
  EXPECT_EQ(TutorialStep(), "tut_merge_ice");
  driver->Tap("RewardPanel");
  AwaitStep("tut_tap_fridge");
  // With the popup gone, the tutorial again keeps the rest of the screen out of reach.
  EXPECT_FALSE(driver->CanTap("BtnMenu"));
}

// A restart resumes the tutorial after the last step whose doing the save kept, so nothing is asked twice.
TEST_F(TutorialTest, ARestartInTheInventoryTutorialAsksNoStepThatWasDone) {
  // The step at which the game is cut off, and the steps expected after the restart.
  const std::pair<const char*, const char*> cases[] = {{"tut_queue", "tut_queue tut_store tut_stored"},
                                                       {"tut_store", "tut_store tut_stored"},
                                                       {"tut_stored", "tut_stored"}};
  for (const auto& [cutAt, afterRestart] : cases) {
    // Wipes the data folder, so that a case doesn't resume the one before.
    Kill();
    std::filesystem::remove_all(DataPath());
    StartBefore({kQueueTutorial}, 2, [](GameData& record) {
      record.ListItemInQueue = {Item(item_id::kIceTray)};
      record.IIDInInventory.clear();
    });
    GoTo(kMergeScene);
    // The step is compared before anything is done, so the wanted one is left undone; otherwise
    // one move is made. A move that fails also ends the wait, which is why the step is asserted
    // again afterwards.
    ASSERT_TRUE(driver->WaitUntil([&] { return TutorialStep() == cutAt || !FollowTutorial(*driver); }, 30));
    ASSERT_EQ(TutorialStep(), cutAt);
    Restart();
    GoTo(kMergeScene);
    EXPECT_EQ(Follow(), afterRestart) << "cut at " << cutAt;
    // One item stored and none queued: the restart neither lost the item nor handed it out twice.
    EXPECT_EQ(Store().GetGameData().IIDInInventory.size(), 1u) << "cut at " << cutAt;
    EXPECT_EQ(Store().CountItemInQueue(), 0) << "cut at " << cutAt;
  }
}

TEST_F(TutorialTest, AnEmptyInventoryAbandonsItsTutorial) {
  StartBefore({"GetItemFromInventoryTutorial"}, 3);
  GoTo(kMergeScene);
  driver->Wait(0.2);
  // Unlike the bubble's tutorial, this one counts as done when it is abandoned.
  EXPECT_TRUE(Store().IsDoneTutorial("GetItemFromInventoryTutorial"));
  ExpectEverythingGivenBack();
}

}  // namespace
}  // namespace tavora
