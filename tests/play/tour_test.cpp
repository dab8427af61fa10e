// Walks through the main screens of a game under way. `make screenshots` keeps the README's pictures of it.
#include "engine/assets/localization.h"
#include "progression/restaurant_fixture.h"
#include "support/board_invariant.h"

namespace tavora {
namespace {

// One run of the tour. The suffix goes to Shot with each picture's name, so two stops with the
// same suffix would ask for the same names.
struct Stop {
  const char* language;
  Vec2 size;
  /// Ends the names of the pictures.
  const char* suffix;
};

// GoogleTest finds this by its name and argument type, and PrintToStringParamName names the tests
// with it. The language must therefore differ between stops and hold no character that a test name
// may not have, such as a dash.
void PrintTo(const Stop& stop, std::ostream* out) { *out << stop.language; }

// Clears the middle of the opening board and lays out a generator and some dishes in each row.
void LayOutBusyBoard(GameData& record) {
  // The rows are written as they appear on the board, top row first: kRows[5 - y][x - 1] puts
  // "1_2_6" at (1, 5) and "23_6_1" at (1, 1). An empty id is skipped and leaves its cell free.
  constexpr const char* kRows[][7] = {{"1_2_6", "2_1_2", "2_1_5", "", "3_1_4", "3_1_6", "2_1_7"},
                                      {"4_2_6", "5_1_4", "5_1_6", "6_1_4", "6_1_4", "", "6_1_7"},
                                      {"7_2_6", "8_1_4", "", "9_1_3", "9_1_6", "8_1_6", "204_4_5"},
                                      {"10_2_5", "11_1_2", "11_1_4", "12_1_2", "", "12_1_5", "206_4_2"},
                                      {"23_6_1", "", "5_1_8", "202_4_2", "3_1_7", "", "209_4_3"}};
  // The same 7 by 5 block that is filled below is emptied first, or a cell could hold two items.
  // Items outside it stay.
  std::erase_if(record.IIDOnBoard, [](const ItemRecord& item) {
    return item->Point.X >= 1 && item->Point.X <= 7 && item->Point.Y >= 1 && item->Point.Y <= 5;
  });
  for (int x = 1; x <= 7; ++x)
    for (int y = 1; y <= 5; ++y)
      if (const std::string id = kRows[5 - y][x - 1]; !id.empty())
        record.IIDOnBoard.push_back(std::make_shared<IngameItemData>(id, Point(x, y)));
}

class Tour : public RestaurantTest, public testing::WithParamInterface<Stop> {
 protected:
  void Look(const std::string& name) {
    driver->Wait(1.5);
    Shot(name + GetParam().suffix);
  }
  void Visit(std::string_view button, const std::string& name) {
    driver->Tap(button);
    Look(name);
    driver->Tap("BtnClose");
    driver->Wait(1);
  }
};

TEST_P(Tour, EveryMainScreenOpensAndClosesByTapping) {
  options.size = GetParam().size;
  StartQuietly(13, LayOutBusyBoard);
  Locale().SetLanguage(GetParam().language);
  Look("restaurant");
  Visit("DailyMissionBtn", "missions");
  Visit("taskBtn", "tasks");
  Visit("settingBtn", "settings");

  driver->Tap("goBtnPlay");
  WaitForScene(kMergeScene);
  driver->Wait(1);
  // Cells are named x_y, so this taps the "4_2_6" that kRows[1][0] put at x 1, y 4.
  driver->Tap("1_4");
  Look("board");
  Visit("BtnInventory", "inventory");
  Visit("BtnShop", "shop");
  EXPECT_TRUE(BoardIsSound());
}

INSTANTIATE_TEST_SUITE_P(Languages, Tour,
                         testing::Values(Stop{"EN", {540, 960}, ""}, Stop{"DE", {540, 960}, "_DE"},
                                         Stop{"RU", {432, 960}, "_RU"}, Stop{"VN", {720, 960}, "_VN"},
                                         Stop{"JP", {540, 960}, "_JP"}, Stop{"KR", {540, 960}, "_KR"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tavora
