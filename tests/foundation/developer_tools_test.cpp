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
  Assets().OverrideTable("Item_Data", R"([
      {"ID":"a","MergeID":"x1","DropItem":[{"Key":"a","Value":"60"}],"DropItemLastID":"x2"},
      {"ID":"b","DropItem":[{"Key":"x3","Value":"100"}],"DropItemPoint":[{"Key":"x4","Value":"1"}]}])");
  Assets().OverrideTable("task_data", R"([{"TaskID":"t1"},
      {"TaskID":"t2","CompleteCondition":[{"Key":"x5"}],"Rewards":[{"Key":"x6"}]}])");
  Assets().OverrideTable("DailyTask", R"([{"GameTask":{"TaskID":"d1","Rewards":[{"Key":"Coin"},{"Key":"x7"}]}}])");
  driver->Tap("BtnCheckTables");
  driver->Wait(0.2);
  std::vector<testing::Matcher<std::string>> expected;
  for (const char* line :
       {"MergeID Invalid ItemID x1", "Invalid NO DropItemPoint ItemID a", "Invalid a DropItemPoint Total",
        "DropItemLastID Invalid ItemID x2", "DropItem Invalid ItemID x3", "b DropItemPoint NOT CONTAIN ItemID x3",
        "DropItemPoint Invalid ItemID x4", "Error CompleteCondition NULL t1", "Error Reward NULL t1",
        "CompleteCondition ItemIDInvalid ItemID x5", "Reward ItemIDInvalid ItemID x6",
        "Error DailyTask CompleteCondition NULL d1", "DailyTask Reward ItemIDInvalid ItemID x7"})
    expected.push_back(testing::HasSubstr(line));
  EXPECT_THAT(driver->TakeErrors(), testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace tavora
