/*
 * Checks that the cheat button is missing for ordinary players, and that the panel's table check
 * passes the shipped tables and names the faults of broken ones. OpenCheatPanel makes the device a
 * test device and brings the game to an open panel; the tests then tap its buttons and read the
 * outcome from the game data, the log window or the errors the driver has collected.
 */
#include "foundation/devtools/overlays.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

class DeveloperToolsTest : public GameTest {
 protected:
  void OpenCheatPanel() {
    BecomeTestDevice();
    StartAtLevel(3);
    GoTo(kMergeScene);
    driver->Tap("BtnCheat");
    driver->Wait(0.5);
  }
};

TEST_F(DeveloperToolsTest, PlayersDoNotGetThem) {
  StartAtLevel(3);
  GoTo(kMergeScene);
  EXPECT_FALSE(driver->Find("BtnCheat"));
}

TEST_F(DeveloperToolsTest, TheShippedTablesPassAndTheLogWindowSaysSo) {
  OpenCheatPanel();
  // Taken before BtnAdd is tapped, so that the typed id is seen to add exactly one item.
  const size_t items = Store().GetGameData().IIDOnBoard.size();
  driver->Tap("inputField");
  driver->Type("5_1_4");
  for (const char* button : {"BtnAdd", "BtnFrameTime", "BtnLog", "BtnCheckTables"}) driver->Tap(button);
  driver->Wait(1);
  Shot("developer_tools");
  EXPECT_EQ(Store().GetGameData().IIDOnBoard.size(), items + 1);
  EXPECT_THAT(DebuggerWindow::Instance().DebuggerLog(), testing::HasSubstr("Pass CheckValidTask DailyTask"));
}

TEST_F(DeveloperToolsTest, TheChecksNameEachFaultOfABrokenTable) {
  OpenCheatPanel();
  // Replaced only once the panel is open, so that the game itself starts on the shipped tables.
  Assets().OverrideTable("Item_Data", R"([
      {"ID":"a","MergeID":"x1","DropItem":[{"Key":"a","Value":"60"}],"DropItemLastID":"x2"},
      {"ID":"b","DropItem":[{"Key":"x3","Value":"100"}],"DropItemPoint":[{"Key":"x4","Value":"1"}]}])");
  Assets().OverrideTable("task_data", R"([{"TaskID":"t1"},
      {"TaskID":"t2","CompleteCondition":[{"Key":"x5"}],"Rewards":[{"Key":"x6"}]}])");
  Assets().OverrideTable("DailyTask", R"([{"GameTask":{"TaskID":"d1","Rewards":[{"Key":"Coin"},{"Key":"x7"}]}}])");
  driver->Tap("BtnCheckTables");
  driver->Wait(0.2);
  // The other shipped tables name items and orders that these lack, and say so too.
  std::vector<testing::Matcher<std::string>> expected;
  // The last line comes from the shipped Level_Data, which asks for an order that the replaced
  // task_data lacks.
  for (const char* line :
       {"Item_Data, ID: the fallback item \"204_4_1\" is missing", "Item_Data, row 1 (a), MergeID: no item is \"x1\"",
        "Item_Data, row 1 (a), DropItemLastID: no item is \"x2\"",
        "Item_Data, row 1 (a), DropItemPoint: does not list the ids of DropItem",
        "Item_Data, row 2 (b), DropItem: no item is \"x3\"",
        "task_data, row 2 (t2), CompleteCondition: no item is \"x5\"",
        "task_data, row 2 (t2), Rewards: \"\" is not a number", "DailyTask, row 1 (d1), Rewards: no item is \"x7\"",
        "Level_Data, row 1, TaskRequire: no order is \"0_1_1\""})
    expected.push_back(testing::EndsWith(line));
  const std::vector<std::string> errors = driver->TakeErrors();
  EXPECT_THAT(errors, testing::IsSupersetOf(expected));
  // Order t1 has no conditions or rewards that could be wrong, so naming it would be a false
  // alarm.
  EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("(t1)"))));
}

}  // namespace
}  // namespace tavora
