/*
 * Tests orders, daily orders, missions and milestones against small tables that the fixture puts
 * in place of the game's own. StartOnBoard builds a board with one generator and the items a test
 * names, clears gold, gems and daily orders, and goes to the board. The tests then tap, drag or
 * let time pass, and compare the cards on the strip, the record and the texts on the panels.
 * Tables must be set before the game starts or restarts, so a test that needs daily orders or
 * missions sets them first. SavedRecord and Kill show what was really kept.
 */
#include "economy/shop/shop_panel_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/host/audio.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "progression/orders/daily_mission_panel_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/new_task_ui_item_controller.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The level that the tests start at. The tables in the fixture spell the same 7 out in their text,
// so the two must change together.
constexpr int kLevel = 7;

// Builds one row of the daily table. The id is "9", the family, the set and a final 1, so Daily(1,
// 2, "3_1_5", 60) makes "91_2_1", an order for one "3_1_5" within 60 seconds. It pays 7 of the
// reward, coins unless told otherwise.
std::string Daily(int family, int set, const char* item, int seconds, const char* reward = "Coin") {
  DailyGameTask row{.ItemType = family, .LevelUnlock = kLevel, .SetNo = set, .TimeLimit = seconds};
  row.GameTask = {
      .TaskID = fmt::format("9{}_{}_1", family, set), .CompleteCondition = {{item, "1"}}, .Rewards = {{reward, "7"}}};
  return json::Dump(row);
}

class Orders : public GameTest {
 protected:
  // Level 7 gets two orders, one for three different items and one that names "2_1_2" twice.
  // Milestone 1 is already complete at that level, and milestone 2 reaches to level 11.
  Orders() {
    SetTable("task_data", R"([
      {"TaskID":"0_1_2","TaskType":1,"FunitureID":"1_105","CompleteCondition":[{"Key":"5_1_6","Value":"1"},{"Key":"6_1_4","Value":"1"},
        {"Key":"8_1_4","Value":"1"}],"Rewards":[{"Key":"206_4_2","Value":"1"}]},
      {"TaskID":"0_1_3","TaskType":1,"FunitureID":"1_105","CompleteCondition":[{"Key":"2_1_2","Value":"1"},{"Key":"2_1_2","Value":"1"}],
        "Rewards":[{"Key":"204_4_3","Value":"1"},{"Key":"3_1_1","Value":"2"}]}])");
    SetTable("Level_Data",
             R"([{"Level":7,"TaskRequire":["0_1_2","0_1_3"],"FunitureID":"1_105_1","IconID":"furniture_105",
      "Rewards":[{"Key":"204_4_3","Value":"2"},{"Key":"23_6_1","Value":"1"},{"Key":"202_4_3","Value":"1"}]}])");
    SetTable("Milestones_Data", R"([
      {"ID":1,"LevelRequire":[4,5,6],"IconID":"icon_23_6_1","Rewards":[{"Key":"206_4_3","Value":"1"},{"Key":"23_6_1","Value":"1"}]},
      {"ID":2,"LevelRequire":[5,6,7,8,9,10,11]}])");
    // Fixes what the generator gives first: two "2_1_1", which merge into the "2_1_2" that order
    // "0_1_3" asks for.
    SetTable("First_Drops_Data", R"([{"ItemIDRoots":"1_2","DropIDs":["2_1_1","2_1_1"]}])");
    // Level 99 lies far above the tests' level, which keeps this feature out of them. The two
    // empty lists that follow do the same for discoveries and daily orders.
    SetTable("Double_Bubble_Config", R"({"UnlockLevelID":99})");
    SetTable("DiscoveryList", "[]");
    SetTable("DailyTask", "[]");
  }

  void StartOnBoard(const std::vector<const char*>& items) {
    StartAtLevel(kLevel, [&](GameData& record) {
      record.IIDOnBoard = {Item("1_2_4", 4, 3)};
      // The generator is already in the list, so the size starts at 1: the first item lands at (1,
      // 0), the second at (2, 0), and so on along the bottom row.
      for (const char* id : items) record.IIDOnBoard.push_back(Item(id, static_cast<int>(record.IIDOnBoard.size()), 0));
      // Daily orders, gold and gems start from nothing, so the tests can compare whole amounts and
      // not differences.
      record.ListCurrentDailyTasks.clear();
      Store().SetGold(0);
      Store().SetGem(0);
    });
    GoTo(kMergeScene);
    driver->Wait(0.5);
  }
  // Lists the order ids as the strip holds them, from its first card to its last, so a test can
  // check the sorting as well.
  static std::vector<std::string> Cards() {
    std::vector<std::string> ids;
    for (const auto& card : FindInScenes<NewTaskUIController>()->taskItemControllers)
      ids.push_back(card->gameTask.TaskID);
    return ids;
  }
  static std::vector<std::string> Ids(const ItemRecords& items) {
    std::vector<std::string> ids;
    for (const ItemRecord& item : items) ids.push_back(item->ID);
    return ids;
  }
};

TEST_F(Orders, AnOrderMadeByTapsAndMergesIsServedOnceAndKept) {
  StartOnBoard({"2_1_2", "3_1_3"});
  EXPECT_THAT(Cards(), ElementsAre("0_1_3", "0_1_2")) << "one entry of two satisfied comes first";
  // The taps bring out the two pieces that the first drops fix, at a cost of 2 energy, and the
  // drag below merges them.
  for (int i = 0; i < 3; ++i) driver->Tap("4_3");
  driver->Wait(0.6);
  EXPECT_EQ(driver->Find("BtnFinish"), nullptr);
  driver->Drag("5_3", "5_4");
  driver->Wait(0.6);
  EXPECT_EQ(std::ranges::count(Audio().RecentEffects(), "sfx_task_can_done"), 1);
  EXPECT_EQ(Progress(Mission::SpendEnergy), 2);
  EXPECT_EQ(Progress(Mission::Merge), 1);

  driver->Tap("BtnFinish");
  // The second tap comes before the strip has settled and must not serve the order again: gold
  // stays at 8, one order is counted, and two "3_1_1" are queued.
  driver->Tap("BtnFinish");
  driver->Wait(0.3);
  EXPECT_THAT(Cards(), ElementsAre("0_1_2"));
  Kill();
  StartGame();
  // Both "2_1_2" have gone to the order, while the generator and the "3_1_3" that it did not ask
  // for remain.
  EXPECT_THAT(Ids(Store().GetGameData().IIDOnBoard), UnorderedElementsAre("1_2_4", "3_1_3"));
  EXPECT_THAT(Ids(Store().GetGameData().ListItemInQueue), ElementsAre("3_1_1", "3_1_1"));
  EXPECT_EQ(Store().Gold(), 8);
  EXPECT_EQ(Progress(Mission::FinishOrder), 1);
}

TEST_F(Orders, TheTaskDetailServesAnOrderFromTheRestaurant) {
  StartOnBoard({"2_1_2", "2_1_2", "2_1_2", "5_1_6"});
  driver->Tap("BtnTask");
  driver->Wait(0.5);
  Shot("task_list");
  // The path picks the button in the task list's row, as the cards on the strip have a BtnFinish
  // too.
  driver->Tap("TaskRow/Line/BtnFinish");
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("claimBtn"); }));
  driver->Wait(0.5);
  Shot("task_detail");
  driver->Tap("claimBtn");
  driver->Tap("claimBtn");
  driver->Wait(0.3);
  EXPECT_NE(driver->Find("FlyIcon"), nullptr) << "the order's level step flies to the level";
  // Read while the icon is still flying, so the order must be saved when it is claimed and not
  // when the animation ends. Of three "2_1_2" one is left.
  const GameData saved = SavedRecord();
  EXPECT_THAT(Ids(saved.IIDOnBoard), UnorderedElementsAre("1_2_4", "2_1_2", "5_1_6"));
  EXPECT_EQ(saved.ListItemInQueue.size(), 2u);
  EXPECT_THAT(saved.CurrentTasks, ElementsAre("0_1_2"));
  driver->Wait(2);
  EXPECT_EQ(driver->Find("TaskDetailPanel"), nullptr);
  EXPECT_EQ(driver->TextOf("goldText"), "8");
  EXPECT_EQ(Progress(Mission::FinishOrder), 1);
}

// An order that names an item twice needs two of it, on its card and in the restaurant alike.
TEST_F(Orders, AnItemNamedTwiceIsNeededTwiceEverywhere) {
  // One "2_1_2" would satisfy each of the two entries taken alone. The order is not ready because
  // the entries have to be counted together.
  StartOnBoard({"2_1_2"});
  EXPECT_FALSE(Store().IsCompleteTask("0_1_3"));
  EXPECT_EQ(driver->Find("BtnFinish"), nullptr);
  driver->Tap("BtnTask");
  driver->Wait(0.5);
  EXPECT_EQ(driver->Find("TaskRow/Line/BtnFinish"), nullptr);
}

TEST_F(Orders, ADailyOrderGetsHarderWhenServedEasierWhenMissedAndIsRenewedAtMidnight) {
  // Family 4 asks for a chain that a main order wants, so it never gets a card.
  SetTable("DailyTask", fmt::format("[{},{},{},{}]", Daily(1, 1, "3_1_3", 7200), Daily(1, 2, "3_1_5", 60),
                                    Daily(4, 1, "5_1_2", 7200), Daily(7, 1, "9_1_3", 90000)));
  StartOnBoard({"3_1_3"});
  EXPECT_THAT(Cards(), ElementsAre("91_1_1", "0_1_2", "0_1_3", "97_1_1"));
  const auto& cards = FindInScenes<NewTaskUIController>()->taskItemControllers;
  EXPECT_NE(cards.front()->Customer(), cards.back()->Customer()) << "two daily orders, two customers";
  driver->Tap("BtnFinish");
  EXPECT_EQ(Store().Gold(), 7);
  // Serving set 1 moves family 1 on to set 2, and the change is saved at once. The order is not
  // marked as done, since a daily order can come back.
  EXPECT_EQ(SavedRecord().ListCurrentDailyTasks.at(0).Key, "91_2_1");
  EXPECT_FALSE(Store().IsDoneTask("91_1_1"));

  // Set 2 allows 60 seconds, so 61 seconds away miss it, and the family falls back to "91_1_1".
  driver->Away(61);
  driver->Wait(1.1);
  EXPECT_THAT(Cards(), UnorderedElementsAre("0_1_2", "0_1_3", "91_1_1", "97_1_1"));

  // Goes to two seconds before midnight, and the wait of four seconds then crosses it with the
  // game running.
  driver->Away(DateTime::Now().Date().AddDays(1) - DateTime::Now() - 2);
  driver->Wait(4);
  EXPECT_THAT(Cards(), UnorderedElementsAre("0_1_2", "0_1_3", "91_1_1", "97_1_1"));
  EXPECT_EQ(Progress(Mission::FinishOrder), 0);
  // The order of family 7 allows 90000 seconds, which is 25 hours, so it cannot have run out by
  // itself. A start time close to now shows that midnight renewed it.
  EXPECT_NEAR(Store().GetGameData().ListCurrentDailyTasks.at(1).Value.local, Clock::Now().local, 4);

  // Family 1 is no longer in the table, so its saved order has nothing to refer to and the restart
  // drops it.
  SetTable("DailyTask", fmt::format("[{}]", Daily(7, 1, "9_1_3", 90000)));
  Restart();
  EXPECT_EQ(Store().GetGameData().ListCurrentDailyTasks.size(), 1u) << "an order that left the pool is dropped";
}

TEST_F(Orders, ADailyCardFretsNearItsEndAndExplainsItself) {
  SetTable("DailyTask", fmt::format("[{}]", Daily(1, 1, "3_1_3", 40)));
  StartOnBoard({"2_1_2", "2_1_2", "5_1_6"});
  Shot("order_strip");
  driver->Wait(12);
  // Drags the strip to the left, because the daily card is not ready and stands behind the others.
  // With the waits about 27 of its 40 seconds remain, and the customer must already fret.
  driver->Down({500, 250});
  driver->Move({20, 250});
  driver->Up();
  driver->Wait(1);
  EXPECT_TRUE(driver->Get("DailyCard").GetInChildren<Skeleton>()->IsPlaying("frustrating"));
  Shot("order_strip_daily");
  driver->Tap("DailyCard/Face/Clock");
  driver->Wait(0.5);
  Shot("daily_info");
  driver->Tap("BtnOk");
}

TEST_F(Orders, AReadyDailyCardHidesOnlyItsDialAndKeepsItsTimeAndInformation) {
  SetTable("DailyTask", fmt::format("[{}]", Daily(1, 1, "3_1_3", 3600)));
  StartOnBoard({"3_1_2", "3_1_2"});
  // The two "3_1_2" lie at (1, 0) and (2, 0), and merging them gives the "3_1_3" that the daily
  // order wants.
  driver->Drag("2_0", "1_0");
  driver->Wait(1);
  ASSERT_TRUE(driver->Find("DailyCard/Face/BtnFinish")) << "the merged item readies the order";
  Shot("order_strip_daily_ready");
  // Looks a node up in the driver's report by the end of its path and returns a copy, or nothing.
  // The callers put an empty report in its place, so a missing node fails the check and no empty
  // optional is read.
  const auto shown = [&](const std::string& ending) {
    for (const NodeReport& node : driver->Tree())
      if (node.path.ends_with(ending)) return std::optional(node);
    return std::optional<NodeReport>();
  };
  EXPECT_FALSE(shown("DailyCard/Face/Clock/Dial"));
  EXPECT_THAT(shown("DailyCard/Face/Clock/txtTimeCountDown").value_or(NodeReport{}).text, testing::StartsWith("59:"));
  EXPECT_TRUE(shown("DailyCard/Face/Clock/Info"));
  ASSERT_TRUE(shown("DailyCard/Face/Clock").value_or(NodeReport{}).tappable);
  driver->Tap("DailyCard/Face/Clock");
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Find("DailyOrderInfo"));
}

TEST_F(Orders, AMilestoneIsClaimedOnceAndThenTheLevelShows) {
  StartOnBoard({});
  driver->Tap("BtnLevel");
  driver->Wait(0.5);
  Shot("level_milestone");
  std::vector<std::string> shown;
  // Keeps the amounts written in the reward cells and passes over the panel's other texts.
  for (const NodeReport& node : driver->Tree())
    if (node.path.find("Contain/") != std::string::npos && node.path.ends_with("txtText")) shown.push_back(node.text);
  EXPECT_THAT(shown, testing::ElementsAre("x7", "x1")) << "the gem item pays 7";
  driver->Tap("BtnClaimMilestone");
  // The second tap must not pay again: the gems stay at 7, and Day moves by one, to 2.
  driver->Tap("BtnClaimMilestone");
  EXPECT_EQ(Store().Gem(), 7);
  EXPECT_EQ(SavedRecord().Day, 2);
  driver->Wait(2);
  // One of the level's two orders is now done, hence "1/2" and no button to level up.
  Store().OnFastFinishTask(*Store().GetGameTaskData("0_1_2"));
  driver->Tap("BtnLevel");
  driver->Wait(0.5);
  Shot("level_progress");
  EXPECT_EQ(driver->TextOf("txtEXP"), "1/2");
  EXPECT_EQ(driver->Find("BtnLevelUp"), nullptr);
}

TEST_F(Orders, MissionsPayOnceAndEveryTwoClaimsOpenAMilestone) {
  SetTable("DailyMissions", R"([{"ID":1,"Count":1,"Rewards":[{"Key":"Coin","Value":"50"}]},
    {"ID":3,"Count":150,"Rewards":[{"Key":"Energy","Value":"10"}]},{"ID":4,"Count":3,"Rewards":[{"Key":"Gem","Value":"2"}]},
    {"ID":5,"Count":3,"Rewards":[{"Key":"Gem","Value":"1"}]},{"ID":9,"Count":1,"Rewards":[{"Key":"Gem","Value":"3"}]}])");
  StartOnBoard({});
  // Mission 4 counts merges up to 3, so the fourth one adds nothing.
  for (int i = 0; i < 4; ++i) CountMission(Mission::Merge);
  CountMission(Mission::FinishOrder);
  EXPECT_EQ(Progress(Mission::Merge), 3);
  driver->Tap(*FindInScenes<DailyMissionBtn>()->goNotification->Parent());
  driver->Wait(0.5);
  driver->Tap("Mission1/goInfo/btnClaim");
  // One claim is not enough for the milestone. The claim of mission 4 makes two, and its button
  // appears.
  EXPECT_EQ(driver->Find("BtnMilestone"), nullptr);
  Shot("missions");
  driver->Tap("Mission4/goInfo/btnClaim");
  driver->Tap("BtnMilestone");
  // A merge after the claim must not make the mission claimable again, which the notification
  // check below confirms.
  CountMission(Mission::Merge);
  // Coins are paid by level, 50 times 7 or 350, while the 2 gems are paid as the table has them.
  EXPECT_EQ(Store().Gold(), 50 * kLevel);
  EXPECT_EQ(Store().Gem(), 2);
  EXPECT_THAT(Ids(SavedRecord().ListItemInQueue), ElementsAre("209_4_1"));
  EXPECT_FALSE(DailyMissionsController::Instance().CheckNotification());
  EXPECT_EQ(Events("StartDailyMission").size(), 1u);
}

// The open panel counts down to the clock's midnight, and shows the new day's missions once the day has turned.
TEST_F(Orders, TheOpenMissionPanelTurnsWithTheDay) {
  SetTable("DailyMissions", R"([{"ID":4,"Count":3,"Rewards":[{"Key":"Gem","Value":"2"}]}])");
  StartOnBoard({});
  CountMission(Mission::Merge);
  driver->Tap(*FindInScenes<DailyMissionBtn>()->goNotification->Parent());
  driver->Wait(0.5);
  ASSERT_EQ(driver->TextOf("txtCount"), "1/3");
  // Stops three seconds before midnight. After 1.1 seconds the old day still stands with its count
  // of 1, and the next four carry the open panel over midnight, where the count is back at 0.
  driver->Away(SecondsBetween(Clock::Now(), Clock::NextMidnight()) - 3);
  driver->Wait(1.1);
  EXPECT_THAT(driver->TextOf("txtTimeCOuntDown"), testing::StartsWith("00:00:0"));
  EXPECT_EQ(driver->TextOf("txtCount"), "1/3");
  driver->Wait(4);
  EXPECT_EQ(driver->TextOf("txtCount"), "0/3");
  EXPECT_THAT(driver->TextOf("txtTimeCOuntDown"), testing::StartsWith("23:59:5"));
}

TEST_F(Orders, TheBoardsGoButtonsLeadSomewhereAndSayWhy) {
  SetTable("DailyMissions", R"([{"ID":8,"Count":1,"Rewards":[{"Key":"Gem","Value":"2"}]}])");
  StartOnBoard({});
  driver->Tap(*FindInScenes<DailyMissionBtn>()->goNotification->Parent());
  driver->Wait(0.5);
  // This mission's button leads to the shop, which must open at the region for items and not at
  // its top.
  driver->Tap("Mission8/goInfo/btnFind");
  driver->Wait(0.5);
  ASSERT_TRUE(ShopPanelController::FindOpen()) << "the shop sells the box of hourglasses";
  EXPECT_EQ(ShopPanelController::FindOpen()->focusRegion, "ItemsShop");
  ShopPanelController::FindOpen()->OnClickClose();
  driver->Wait(1);

  driver->Tap("BtnTask");
  driver->Wait(0.5);
  driver->Tap("BtnGo");
  WaitForScene(kDecorationScene);
  // The notice comes up a little after the change of scene, so it is waited for before its text is
  // read.
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("notice"); }, 3));
  EXPECT_EQ(driver->TextOf("notice"), "Make this task's items on the board, then renovate here!");
  Shot("task_go_from_board");
}

TEST_F(Orders, TheMissionListGivesATallScreensExtraHeightToMoreRows) {
  std::vector<float> heights;
  for (const Vec2 size : {Vec2{540, 960}, Vec2{432, 960}}) {
    options.size = size;
    // The first pass starts the game, and the second restarts it so that the new screen size is
    // used.
    driver ? Restart() : StartOnBoard({});
    driver->Wait(1);
    driver->Tap(*FindInScenes<DailyMissionBtn>()->goNotification->Parent());
    driver->Wait(0.5);
    heights.push_back(driver->Get("DailyMissionPanel/Body/List").Size().y);
  }
  // At a layout width of 1080 a 540 by 960 screen is 1920 high and a 432 by 960 one 2400. The list
  // must take the whole difference of 480.
  EXPECT_NEAR(heights[1] - heights[0], 480, 1) << "all of the 480 that a 9:20 screen adds";
}

using LevelTaskCard = GameTest;

// Uses the plain game fixture, so the tables that Orders puts in place do not apply here.
TEST_F(LevelTaskCard, ShowsTheFurnitureItBuildsAndItsNameInPlaceOfItems) {
  StartAtLevel(5);
  GoTo(kMergeScene);
  driver->Wait(0.5);
  int levelTasks = 0;
  for (const auto& card : FindInScenes<NewTaskUIController>()->taskItemControllers) {
    // The task part of a card shows exactly when its order asks for no items, and it is checked on
    // both kinds of card.
    const Node& task = *card->GetNode().Find("LevelTask");
    const bool asksForItems = !card->gameTask.CompleteCondition.empty();
    EXPECT_EQ(task.ActiveSelf(), !asksForItems) << card->gameTask.TaskID;
    if (asksForItems) continue;
    ++levelTasks;
    EXPECT_EQ(task.Find("Furniture")->Get<Image>()->Sprite(), "furniture_103");
    EXPECT_EQ(task.Find("Title")->Get<Text>()->GetText(), "Spread the word");
  }
  // Makes sure that the loop met such a card, as without one the checks on picture and title would
  // be skipped unnoticed.
  EXPECT_EQ(levelTasks, 1);
}

}  // namespace
}  // namespace tavora
