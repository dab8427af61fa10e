// Checks that the levels, their orders and the daily orders fit together and can be played with what the player owns.
// That their rows make sense at all is the game's own table check, which the shipped tables pass as well.
#include <regex>

#include "content.h"

namespace content {
namespace {

constexpr int kLevels = 42;
constexpr int kCobwebbed = 2;

// Shared by the orders in task_data and the daily ones. otherRewards holds reward keys that are
// accepted though they are no items: daily orders pass "Coin", the others pass nothing.
void ExpectOrder(const std::string& table, const Json& order, const IdSet& otherRewards) {
  const std::string at = At(table, Text(order, "TaskID"));
  static const std::regex threeNumbers(R"(\d+_\d+_\d+)");
  EXPECT_TRUE(std::regex_match(Text(order, "TaskID"), threeNumbers)) << at << "not three numbers";
  ExpectItems(at, List(order, "CompleteCondition"));
  ExpectItems(at, List(order, "Rewards"), otherRewards);
  EXPECT_LE(List(order, "CompleteCondition").size(), 3u) << at << "more items than a card holds";
  EXPECT_LE(List(order, "Rewards").size(), 2u) << at << "more rewards than a card holds";
}

// Gives 0 when no level lists the order, which the callers count on: 0 fails both "later than
// level 3" and "at least level 1".
int LevelWithOrder(const std::string& id) {
  for (const Json& level : Table("Level_Data")) {
    if (Has(OrderIds(level), id)) return Number(level, "Level");
  }
  return 0;
}

// RewardsBefore(level + 1) includes what the level itself pays, so the first hit is the level that
// pays the item. A result of 0 means that it is not paid at all, and fails the checks that want a
// lower bound.
int LevelThatFirstPays(const std::string& id) {
  for (int level = 1; level <= kLevels; ++level) {
    if (Has(RewardsBefore(level + 1), id)) return level;
  }
  return 0;
}

// Energy, coin and gem items are paid at once; everything else waits in the queue.
Ids Queued(Ids rewards) {
  std::erase_if(rewards, [](const auto& id) { return std::set{202, 204, 206}.contains(ChainOf(id)); });
  return rewards;
}

Ids CobwebbedOnFirstBoard() {
  Ids ids;
  for (const Json& row : Table("First_Board_Data")) {
    if (Number(row, "ITEM_STATUS") == kCobwebbed) ids.push_back(Text(row, "ID"));
  }
  return ids;
}

// Takes an item from the stock, or merges it from what is there; leaves the stock alone when that cannot be done.
bool Make(const std::string& id, std::multiset<std::string>& stock) {
  // extract takes out a single copy, where erase by value would take all equal ones.
  if (stock.extract(id)) return true;
  const Json* lower = Find(Table("Item_Data"), "MergeID", id);
  // Both halves are made from a copy, which replaces the stock once both succeed; otherwise a
  // failed second half would have used up the first. If two 1_1_2 make a 1_1_3 and two 1_1_1 make
  // a 1_1_2, a stock of one 1_1_2 and two 1_1_1 is enough: the first half is taken, the second
  // merged. The recursion ends at a first step, which no item merges into.
  auto rest = stock;
  if (!lower || !Make(Text(*lower, "ID"), rest) || !Make(Text(*lower, "ID"), rest)) return false;
  stock = rest;
  return true;
}

TEST(ContentLevels, EveryLevelHasItsOwnPieceAndOrders) {
  ASSERT_EQ(std::ssize(Table("Level_Data")), kLevels) << "Level_Data.json";
  Ids used;
  for (int number = 1; number <= kLevels; ++number) {
    const std::string at = At("Level_Data", number), furniture = Text(Level(number), "FunitureID");
    // Fourteen levels go to a restaurant, by whole-number division: level 14 gives 13 / 14 + 1 =
    // 1, level 15 gives 2 and level 42 gives 3.
    const std::string restaurant = std::to_string((number - 1) / 14 + 1);
    // The restaurant's number appears twice, followed by a piece from 01 to 14: restaurant 1
    // allows 1_101_1 to 1_114_1.
    EXPECT_TRUE(std::regex_match(furniture, std::regex(restaurant + "_" + restaurant + "(0[1-9]|1[0-4])_1"))) << at;
    const Ids orders = OrderIds(Level(number));
    // Levels 1 to 3 are exempt because the next test fixes their exact orders.
    EXPECT_TRUE(number <= 3 || (orders.size() >= 3 && orders.size() <= 7)) << at << orders.size() << " orders";
    for (const auto& id : orders) {
      ExpectOrder("task_data", Order(id), {});
      EXPECT_EQ(Text(Order(id), "FunitureID") + "_1", furniture) << At("task_data", id);
      used.push_back(id);
    }
  }
  // used holds the orders of all levels, so an order listed in two of them fails here; the loop
  // after it finds orders that no level lists.
  ExpectUnique("Level_Data", used);
  for (const auto& id : Column(Table("task_data"), "TaskID")) {
    EXPECT_TRUE(Has(used, id)) << At("task_data", id) << "in no level";
  }
}

TEST(ContentLevels, TheOrdersAndPiecesThatRulesNameAreInPlace) {
  const std::map<int, IdSet> firstOrders = {
      {1, {"0_1_1"}}, {2, {"0_2_1", "0_2_2"}}, {3, {"0_3_1", "0_3_2", "0_3_3", "0_3_4"}}};
  for (const auto& [level, ids] : firstOrders) {
    EXPECT_EQ(List(Level(level), "TaskRequire").get<IdSet>(), ids) << At("Level_Data", level);
  }
  for (const char* id : {"0_1_2", "0_1_3", "0_1_4", "0_1_8", "0_1_12", "0_1_13", "0_1_16", "1_4_1", "1_5_1"}) {
    EXPECT_GT(LevelWithOrder(id), 3) << At("Level_Data", id);
  }
  EXPECT_TRUE(LevelWithOrder("0_1_9") == 4 || LevelWithOrder("0_1_9") == 5) << At("Level_Data", "0_1_9");
  for (const auto& [level, piece] : std::map<int, std::string>{{1, "1_112_1"}, {3, "1_113_1"}, {14, "1_109_1"}}) {
    EXPECT_EQ(Text(Level(level), "FunitureID"), piece) << At("Level_Data", level);
  }
}

TEST(ContentLevels, TheTwoLevelTasksPayNothingAndCanBeFinished) {
  std::multiset<int> types;
  for (const Json& order : Table("task_data")) {
    const std::string id = Text(order, "TaskID");
    if (Number(order, "TaskType") != 4 && Number(order, "TaskType") != 5) continue;
    types.insert(Number(order, "TaskType"));
    EXPECT_TRUE(List(order, "Rewards").empty()) << At("task_data", id);
    for (const Json& need : List(order, "UnlockRequirements")) {
      // A requirement with the key "2" gives a level number directly; any other names an order,
      // whose level is looked up. An unknown order yields 0 and fails the lower bound.
      const int level = Text(need, "Key") == "2" ? Count(need) : LevelWithOrder(Text(need, "Value"));
      EXPECT_TRUE(level >= 1 && level <= LevelWithOrder(id)) << At("task_data", id) << "needs " << need;
    }
  }
  // A multiset keeps repeats, so there must be exactly one task of type 4 and one of type 5.
  EXPECT_EQ(types, (std::multiset{4, 5})) << "task_data.json";
}

TEST(ContentLevels, OrdersAskOnlyForProductsOfAtMostThreeOwnedFamilies) {
  for (int level = 1; level <= kLevels; ++level) {
    std::set<int> families;
    for (const auto& id : OrderIds(Level(level))) {
      for (const auto& item : Keys(Order(id), "CompleteCondition")) {
        if (!families.insert(FamilyOf(item)).second) continue;
        EXPECT_TRUE(OwnsFamily(FamilyOf(item), level)) << At("task_data", id) << "no generator yet for " << item;
      }
    }
    EXPECT_LE(families.size(), 3u) << At("Level_Data", level) << "families";
  }
}

TEST(ContentLevels, TheItemsThatTeachSomethingArriveAsRewards) {
  for (const char* id : {"23_6_1", "107_6_1", "207_7_1", "209_4_5"}) {
    EXPECT_GT(LevelThatFirstPays(id), 0) << At("Level_Data", id) << "never paid";
  }
  EXPECT_GE(LevelThatFirstPays("27_4_1"), 5) << At("Level_Data", "27_4_1") << "paid before it can be sold, or never";

  const Ids paid = RewardsBefore(kLevels + 1);
  for (const auto& [member, value] : {std::pair{"ItemType", 3}, {"ItemType", 5}, {"SubType", 1}}) {
    const bool found = std::ranges::count(paid, value, [name = member](auto& id) { return Number(Item(id), name); });
    EXPECT_TRUE(found) << "Level_Data.json: pays no item with " << member << " " << value;
  }
}

TEST(ContentLevels, MilestonesFollowOneAnother) {
  const Json& milestones = Table("Milestones_Data");
  EXPECT_TRUE(milestones.size() >= 6 && milestones.size() <= 8) << "Milestones_Data.json: " << milestones.size();
  int id = 0, lastLevel = 0;
  for (const Json& milestone : milestones) {
    const std::string at = At("Milestones_Data", ++id);
    EXPECT_EQ(Number(milestone, "ID"), id) << at;
    ExpectItems(at, List(milestone, "Rewards"));
    // lastLevel runs on across the milestones: if the first ends with level 6, the next must start
    // with 7. A gap, a repeat or a wrong order fails, and the last milestone must end at 42.
    for (const Json& level : List(milestone, "LevelRequire")) EXPECT_EQ(level.get<int>(), ++lastLevel) << at;
  }
  EXPECT_EQ(lastLevel, kLevels) << "Milestones_Data.json";
}

TEST(ContentOpening, TheFirstBoardIsMostlyLockedAndCanBeCleared) {
  Ids cells;
  for (const Json& row : Table("First_Board_Data")) {
    const int x = Number(row.at("Point"), "X"), y = Number(row.at("Point"), "Y");
    cells.push_back(std::to_string(x) + "_" + std::to_string(y));
    const std::string at = At("First_Board_Data", "cell " + cells.back());
    ASSERT_TRUE(IsItem(Text(row, "ID"))) << at << Text(row, "ID");
    EXPECT_NE(Text(Item(Text(row, "ID")), "MergeID"), "0") << at << "no merge can free it";
  }
  ExpectUnique("First_Board_Data", Column(Table("First_Board_Data"), "InstanceID"));
  // In whole numbers 9 * 7 / 2 is 31, so at least 32 rows are needed.
  EXPECT_GT(cells.size(), 9u * 7 / 2) << "First_Board_Data.json";
  EXPECT_TRUE(std::ranges::is_permutation(FreeOnFirstBoard(), Ids{"1_1_1", "1_1_1", "1_2_4"}))
      << "First_Board_Data.json: the free items";
}

// The first tutorial points at every copy of an item that can take a merge.
TEST(ContentOpening, NoStrayCobwebMisleadsTheFirstTutorial) {
  for (const auto& [id, count] : std::map<std::string, int>{{"1_1_1", 0}, {"3_1_1", 0}, {"3_1_2", 1}}) {
    EXPECT_EQ(std::ranges::count(CobwebbedOnFirstBoard(), id), count) << At("First_Board_Data", id);
  }
}

TEST(ContentOpening, TheQueueStartsWithLevelOnesTwoItems) {
  EXPECT_EQ(Queued(Units(Order("0_1_1"), "Rewards")), Ids{}) << At("task_data", "0_1_1");
  const Ids queued = Queued(Units(Level(1), "Rewards"));
  EXPECT_TRUE(queued.size() == 2 && Has(queued, "1_1_2")) << At("Level_Data", 1) << testing::PrintToString(queued);
}

TEST(ContentOpening, ScriptedDropsServeLevelsOneToThree) {
  const Ids drops = List(Row("First_Drops_Data", "ItemIDRoots", "1_2"), "DropIDs").get<Ids>();
  std::multiset<std::string> stock = {"3_1_2"};  // The cobweb that the tutorial merges onto.
  // next is shared by all three levels, so a drop is used once, and what one order leaves over
  // stays in the stock for later ones.
  auto next = drops.begin();
  for (int level = 1; level <= 3; ++level) {
    for (const auto& id : OrderIds(Level(level))) {
      for (const auto& item : Units(Order(id), "CompleteCondition")) {
        // Make removes the item when it succeeds and leaves the stock alone when it does not, so
        // drops are added one at a time until the order can be met.
        while (!Make(item, stock)) {
          ASSERT_NE(next, drops.end()) << At("First_Drops_Data", "1_2") << "ends before order " << id;
          stock.insert(*next++);
        }
      }
    }
    // A level's rewards come in after its orders are served, so they can help the next level but
    // not their own.
    for (const auto& item : Queued(Units(Level(level), "Rewards"))) stock.insert(item);
  }
}

TEST(ContentDailyOrders, EachFamilyHasTwelveSetsOfItsOwnOnceItIsOwned) {
  std::map<int, std::set<int>> sets;
  std::map<int, int> firstLevels;
  // Starting from the ids of task_data makes the uniqueness check below find clashes between the
  // two tables too.
  Ids ids = Column(Table("task_data"), "TaskID");
  for (const Json& row : Table("DailyTask")) {
    const Json& order = row.at("GameTask");
    const int family = Number(row, "ItemType"), level = Number(row, "LevelUnlock");
    const std::string at = At("DailyTask", ids.emplace_back(Text(order, "TaskID")));
    ExpectOrder("DailyTask", order, {"Coin"});
    for (const auto& item : Keys(order, "CompleteCondition")) EXPECT_EQ(FamilyOf(item), family) << at << item;
    EXPECT_GT(Number(row, "TimeLimit"), 0) << at;
    sets[family].insert(Number(row, "SetNo"));
    // The first row of a family must set the level itself: operator[] would supply 0 for a new
    // family, and 0 would win every later min.
    firstLevels[family] = firstLevels.contains(family) ? std::min(firstLevels[family], level) : level;
  }
  ExpectUnique("DailyTask", ids);
  EXPECT_EQ(sets.size(), 6u) << "DailyTask.json: groups";
  for (const auto& [family, level] : firstLevels) {
    EXPECT_EQ(sets[family], (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << At("DailyTask", family);
    // A family must be owned one level before its group opens: a group that opens at level 9 needs
    // a family that is already owned at level 8.
    EXPECT_TRUE(level >= 7 && OwnsFamily(family, level - 1)) << At("DailyTask", family) << "opens at level " << level;
  }
}

}  // namespace
}  // namespace content
