/*
 * Follows an item's details from the board into its chain list and on into the list of its
 * producer, then checks the reward for a first discovery. Both tests replace a table before
 * opening the board, so that the expected cells and sums follow from the rows written here.
 */
#include "board/board_fixture.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "engine/assets/localization.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {
namespace {

using testing::ElementsAre;

using ItemPanelsTest = BoardPlayTest;

TEST_F(ItemPanelsTest, TheChainListHidesUnseenLevelsAndStacks) {
  SetTable("Info_Max_Level",
           R"([{"Key":"17","Value":"17_1_1,17_1_2,17_1_3,17_1_4,17_1_5,17_1_6","Source":"20_5_1,Task,Shop"}])");
  Open({{"17_1_5", 0, 0}});
  // Levels 1 to 3 count as seen. Level 5 shows as well, being the item whose details are open,
  // while 4 and 6 stay masked.
  Store().GetGameData().CurrentUnlockItemLevel = {{"17", "3"}};
  driver->Tap("0_0");
  driver->Tap("BtnInfoDetail");
  driver->Wait(0.5);
  Shot("chain_list");
  std::vector<std::string> cells;
  // A trailing ">" records that the cell's arrow to the next level is on; masked cells are
  // expected without one.
  for (const auto* cell : FindAllInScenes<ListItemInfoItemController>())
    cells.push_back(cell->GetNode().Get<DisplayItem>()->Id + (cell->goNext->ActiveSelf() ? ">" : ""));
  EXPECT_THAT(cells, ElementsAre("17_1_1>", "17_1_2>", "17_1_3>", "QuestionMask", "17_1_5>", "QuestionMask"));
  EXPECT_FALSE(driver->Find("TaskContentType6"));

  // A producer's level keeps clear of its name, by more than the outlines of their letters reach, also in a
  // language with a long word for it.
  constexpr float kClearOfName = 4;
  for (const char* language : {"EN", "VN"}) {
    Locale().SetLanguage(language);
    driver->Wait(0.2);
    const Node& producer = driver->Get("Producer");
    const Rect level = producer.Find("txtText")->ScreenRect(), name = producer.Find("iconNameText")->ScreenRect();
    // Screen y grows upwards, so this is the gap between the bottom of the level text and the top
    // of the name below it.
    EXPECT_GE(level.min.y - name.max.y, kClearOfName) << language;
  }
  Locale().SetLanguage("EN");
  driver->Tap("Producer/BtnInfo");
  driver->Wait(0.5);
  Shot("chain_list_source");
  EXPECT_TRUE(driver->Find("Drop/Cobweeb"));
  const auto lists = FindAllInScenes<ListItemInfoPanelController>();
  ASSERT_EQ(lists.size(), 2u);
  // The upper list closes first, as its tap must not be caught by the other. Each list is also
  // told to hide a second time, and countListItem must still end at 0 and not below.
  for (auto* list : {lists[1], lists[0]}) {
    driver->Tap(*list->GetNode().Find("BtnClose"));
    list->OnHide();
    driver->Wait(0.6);
  }
  EXPECT_EQ(UIController::Instance().countListItem, 0);
  EXPECT_FALSE(driver->Find("ChainList"));
}

TEST_F(ItemPanelsTest, ADiscoveryPaysOnce) {
  SetTable("DiscoveryRewards", R"([{"Level":2,"Rewards":[{"Key":"Gem","Value":"4"},{"Key":"Coin","Value":"9"}]}])");
  Open({{kCone, 0, 0}, {kCone, 1, 0}, {kCone, 2, 0}, {kCone, 3, 0}});
  // Merging two cones makes kPop. The first merge opens the panel and pays the 4 gems of level 2;
  // the second makes another kPop, with no panel and a total still 4 above the start, not 8.
  Store().DiscoveryList = {kPop};
  const int gems = Store().Gem();
  driver->Drag("0_0", "1_0");
  driver->Wait(1);
  Shot("discovery");
  EXPECT_EQ(driver->TextOf("txtItemName"), Tr("name_17_1_2"));
  driver->Tap("DiscoveryPanel/Body/BtnClose");
  driver->Wait(2);
  driver->Drag("2_0", "3_0");
  EXPECT_EQ(IdAt("3_0"), kPop);
  EXPECT_FALSE(driver->Find("DiscoveryPanel"));
  EXPECT_EQ(Store().Gem(), gems + 4);
}

}  // namespace
}  // namespace tavora
