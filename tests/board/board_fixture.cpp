/*
 * Builds the small item table that the board tests play on, and turns short calls into real play
 * on the open board. The constructor installs the table, Open puts the given pieces into the saved
 * record and enters the merge scene, and the other helpers then press, read or wait. Cells are
 * named by column and row, so "8_0" is Point(8, 0). The lookups read the live board, so they need
 * Open first.
 */
#include "board/board_fixture.h"

#include "engine/host/audio.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

ItemDataBase Row(int chain, int kind, int level, std::string mergeID = "0") {
  // An upgrade ID of "0" marks the top of a chain: two such pieces do not merge.
  ItemDataBase row;
  row.ID = fmt::format("{}_{}_{}", chain, kind, level);
  row.ItemTypeID = chain;
  row.ItemType = kind;
  row.ItemLevel = level;
  row.MergeID = std::move(mergeID);
  return row;
}

// A full source holds perStack times stacks drops, so 3 and 2 make 6, and one stack returns after
// each period, given in seconds.
ItemDataBase Source(ItemDataBase row, int perStack, int stacks, int period, std::string last = "") {
  row.DropItem = {{"17_1_1", "100"}};
  row.NumberDropPerStack = perStack;
  row.MaxStack = stacks;
  row.StackRecharge = period;
  row.DropItemLastID = std::move(last);
  return row;
}

ItemDataBase Hen(ItemDataBase row) {
  row.SubType = 1;
  row.SubTypeDrop = {{"18_1_1", "100"}};
  row.DropPerStackSubType = 1;
  row.MaxStackSubType = 3;
  row.SubTypeRecharge = 60;
  return row;
}

std::string ItemTable(int period) {
  std::vector<ItemDataBase> rows{Row(16, 1, 3, "16_2_4"),
                                 Source(Row(16, 2, 4, "16_2_5"), 3, 2, period),
                                 Source(Row(16, 2, 5), 5, 3, period),
                                 Source(Row(19, 3, 1), 2, 1, period),
                                 Source(Row(20, 5, 1), 2, 1, period, "999_999_999"),
                                 Source(Row(203, 7, 1), 2, 1, period, "204_4_1"),
                                 Source(Row(23, 6, 1), 2, 1, period, "999_999_999"),
                                 Source(Row(25, 9, 1), 2, 1, period),
                                 Hen(Row(21, 1, 1)),
                                 Row(24, 8, 1),
                                 Row(27, 4, 1),
                                 Row(300, 1, 1)};
  // Each tuple is chain, kind and number of levels. For {17, 1, 8}, 17_1_1 merges into 17_1_2 and
  // so on up to 17_1_8, which gets "0".
  for (const auto& [chain, kind, levels] :
       {std::tuple{17, 1, 8}, {18, 1, 8}, {202, 4, 5}, {204, 4, 6}, {206, 4, 4}, {209, 4, 5}, {210, 4, 6}})
    for (int level = 1; level <= levels; ++level)
      rows.push_back(Row(chain, kind, level, level < levels ? Row(chain, kind, level + 1).ID : "0"));
  return json::Dump(rows);
}

}  // namespace

BoardPlayTest::BoardPlayTest() { SetTable("Item_Data", ItemTable(kPeriod)); }

void BoardPlayTest::Open(const Pieces& items, const std::function<void(GameData&)>& prepare) {
  StartAtLevel(3, [&](GameData& record) {
    record.IIDOnBoard.clear();
    for (const auto& [id, x, y, status] : items) record.IIDOnBoard.push_back(Item(id, x, y, status));
    record.ListInitItemIDs.clear();
    record.ListItemInQueue.clear();
    Store().SetEnergy(50);
    // Runs last, so it finds the pieces in place and can override the energy set above.
    if (prepare) prepare(record);
  });
  GoTo(kMergeScene);
  Store().CanDropBubble = false;
  Store().DiscoveryList.clear();
}

void BoardPlayTest::AlwaysBubble() {
  Store().CanDropBubble = true;
  // This wipes the whole configuration, so a test that wants LuckyGiftPercent must set it after
  // this call.
  DoubleBubbleConfig& config = Store().DoubleBubbleConfig = {};
  config.PerLevel = config.Max = {100};
  config.MaxDoubleBubble = 5;
}

// The cell must hold an item. Ask IdAt about one that may be empty.
IItem& BoardPlayTest::ViewAt(const std::string& cell) { return *Ref(Board().GetItemHolder(Point(cell))->GetIItem()); }

std::string BoardPlayTest::IdAt(const std::string& cell) {
  const ItemRecord item = Board().GetItemHolder(Point(cell))->GetChildIngameItemData();
  return item ? item->ID : "";
}

bool BoardPlayTest::Shows(const std::string& cell, const std::string& name) const {
  // The pool numbers the names of what it makes.
  return std::ranges::any_of(ViewAt(cell).GetTransform().GetAllInChildren<Graphic>(), [&](const Graphic* graphic) {
    // Matches the start of a name anywhere in the path, so "effCanMerge" also finds a numbered
    // copy and the graphics below it.
    return graphic->GetNode().Path().find("/" + name) != std::string::npos;
  });
}

bool BoardPlayTest::Plays(const std::string& cell, const std::string& state) {
  return ViewAt(cell).GetTransform().GetInChildren<EffectItemController>()->animator->IsPlaying(state);
}

bool BoardPlayTest::Heard(const std::string& sound) { return Contains(Audio().RecentEffects(), sound); }

void BoardPlayTest::Use(const std::string& cell) {
  if (Board().CurrentSelectedItem.Get() != &ViewAt(cell)) driver->Tap(cell);
  driver->Tap(cell);
}

// The path must not be empty, and the caller has to lift the finger with driver->Up().
void BoardPlayTest::Carry(const std::vector<Vec2>& path) {
  driver->Down(path.front());
  for (const Vec2 point : path) driver->Move(point);
}

void BoardPlayTest::PassTime(double seconds) {
  driver->Away(seconds);
  // The extra 1.1 seconds count too: PassTime(55) moves the clock on by 56.1.
  driver->Wait(1.1);
}

BoardPlayTest::Pieces BoardPlayTest::FilledAround(Pieces items, const std::vector<Point>& gaps) {
  // A gap just keeps the filler out; an item listed there stays. The filler tops its chain, so two
  // of them cannot merge.
  for (int index = 0; index < Point::kColumns * Point::kRows; ++index) {
    const Point point(index);
    if (!Contains(gaps, point) &&
        std::ranges::count(items, point, [](const Piece& item) { return Point(item.x, item.y); }) == 0)
      items.push_back({"18_1_8", point.X, point.Y});
  }
  return items;
}

}  // namespace tavora
