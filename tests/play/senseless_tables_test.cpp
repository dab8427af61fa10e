// A remote table can parse and still make no sense. That may cost error lines, but never the process or the save.
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "progression/restaurant_fixture.h"
#include "support/tutorial_follower.h"

namespace tavora {
namespace {

struct Damage {
  const char* name;
  /// Applied to every value of a table, innermost first.
  void (*apply)(json::Tree& value);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Reaches numbers written as text too, and leaves them text: with -3, 12 becomes -3 and "12"
// becomes "-3". The table therefore keeps its types and only its values stop making sense.
template <int number>
void SetNumber(json::Tree& value) {
  if (value.is_number()) value = number;
  if (value.is_string() && ParseNumber<int>(value.get<std::string>())) value = std::to_string(number);
}

// Keeps the first `size` elements. Shorter lists, and values that are not lists, stay as they are.
template <size_t size>
void Shorten(json::Tree& value) {
  if (value.is_array() && value.size() > size) value.erase(value.begin() + size, value.end());
}

void MisnameKey(json::Tree& value) {
  if (value.is_object() && value.contains("Key")) value["Key"] = "no_such_id";
}

// The table itself is damaged last, by the same rule as its members: [[1, 2], [3]] becomes []
// under Shorten<0> and [[1]] under Shorten<1>.
void Spoil(json::Tree& value, const Damage& damage) {
  if (value.is_structured())
    for (json::Tree& member : value) Spoil(member, damage);
  damage.apply(value);
}

class SenselessTables : public RestaurantTest, public testing::WithParamInterface<Damage> {
 protected:
  static constexpr int kLevel = 13;

  /// Everything hangs on three of the tables, so each of those is spoilt alone, and the others together.
  static std::vector<std::vector<std::string>> Groups() {
    // Starts with one empty group, because front() collects the tables that are not central. Each
    // central table then adds a group of its own behind it, so the order in which the folder is
    // read does not matter.
    std::vector<std::vector<std::string>> groups{{}};
    for (const auto& file : std::filesystem::directory_iterator(AssetsFolder() / "tables")) {
      const std::string key = file.path().stem();
      const bool central = key == "Item_Data" || key == "task_data" || key == "Level_Data";
      (central ? groups.emplace_back() : groups.front()).push_back(key);
    }
    return groups;
  }
  void LaunchWithSpoilt(const std::vector<std::string>& keys) {
    std::map<std::string, std::string> remote;
    for (const std::string& key : keys) {
      json::Tree table = json::ParseTree(ReadFile(AssetsFolder() / "tables" / (key + ".json")).value());
      Spoil(table, GetParam());
      remote[key] = json::DumpTree(table);
    }
    // The remote configuration is an object whose values are themselves JSON text, one for each
    // table, hence the two rounds of dumping. It must be in the options before Launch.
    options.game.remoteConfig = json::Dump(remote);
    Launch();
    driver->Wait(8);
  }
  void TapWhatIsThere() {
    // A walk in which each BtnClose shuts what the tap before it may have opened. A name that
    // cannot be tapped is passed over, since spoilt tables may keep a screen from appearing. 4_3
    // is the cell where the test puts the item 1_2_4.
    for (const char* name :
         {"BtnClose", "DailyMissionBtn", "BtnClose", "taskBtn", "BtnClose", "goBtnPlay", "4_3", "4_3", "4_3", "BtnShop",
          "Tab2", "Tab3", "BtnClose", "BtnInventory", "BtnClose", "BtnMenu"}) {
      if (!driver->CanTap(name)) continue;
      driver->Tap(name);
      driver->Wait(0.7);
      driver->WaitUntil([] { return !SceneController::Instance().isLoading; }, 5);
    }
  }
};

TEST_P(SenselessTables, LeaveTheGameRunningAndThePlayersLevelAlone) {
  // The record is set up once, so each group starts from the save that the group before it left
  // behind.
  StartQuietly(kLevel, [](GameData& record) { record.IIDOnBoard = {Item("1_2_4", 4, 3), Item("2_1_2", 1, 1)}; });
  for (const auto& keys : Groups()) {
    LaunchWithSpoilt(keys);
    TapWhatIsThere();
    // Thirty hours pass a change of day wherever the clock stands.
    driver->Away(kSecondsPerHour * 30);
    driver->Wait(1.5);
    driver->Quit();
    // Takes the errors away without looking at them, as any number of them is allowed here.
    driver->TakeErrors();
    // Read after Quit, so this is the level on disk. It may have risen, but a spoilt table must
    // not lower it.
    EXPECT_GE(SavedRecord().Level, kLevel) << keys.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, SenselessTables,
                         testing::Values(Damage{"Zeros", SetNumber<0>}, Damage{"Negatives", SetNumber<-3>},
                                         Damage{"EmptyLists", Shorten<0>}, Damage{"ShortLists", Shorten<1>},
                                         Damage{"UnknownIds", MisnameKey}),
                         testing::PrintToStringParamName());

json::Tree LocalTable(const std::string& key) {
  return json::ParseTree(ReadFile(AssetsFolder() / "tables" / (key + ".json")).value());
}

// Returns a reference into the table, so an edit through it changes the table itself. An id that
// is not found throws, because a test that spoilt nothing would otherwise go on with a sound
// table.
json::Tree& RowOf(json::Tree& table, const char* member, const std::string& id) {
  for (json::Tree& row : table)
    if (row.value(member, "") == id) return row;
  throw std::runtime_error(id + " is not in the table");
}

/// A remote table with one kind of bad value, and the place that its refusal names.
struct BadTable {
  const char* name;
  const char* key;
  void (*spoil)(json::Tree& table);
  // Looked for as a part of the error line. Rows are counted from 1, so damage to table[0] is
  // reported as row 1. For a value listed twice it is the second row that is named.
  const char* refusal;
};

// Gives the test its name as well, through PrintToStringParamName, so each name must be unique and
// hold only letters, digits and underscores.
void PrintTo(const BadTable& bad, std::ostream* out) { *out << bad.name; }

// An entry spoils one table in one way. NoJson replaces the whole table with a string, which
// StartWithRemote sends as it stands.
const BadTable kBadTables[] = {
    {"NoJson", "task_data", [](json::Tree& table) { table = "[{"; }, "it does not parse"},
    {"WeightNotANumber", "Item_Data",
     [](json::Tree& table) { RowOf(table, "ID", "1_2_4")["DropItem"][0]["Value"] = "abc"; },
     "(1_2_4), DropItem: \"abc\" is not a number"},
    {"NoWeightAboveZero", "Item_Data",
     [](json::Tree& table) {
       // Every weight has to go to 0, since the refusal is for a list in which none is above it.
       for (json::Tree& drop : RowOf(table, "ID", "1_2_4")["DropItem"]) drop["Value"] = "0";
     },
     "(1_2_4), DropItem: no weight is above 0"},
    {"CountNotANumber", "task_data",
     [](json::Tree& table) { RowOf(table, "TaskID", "0_1_1")["CompleteCondition"][0]["Value"] = "x"; },
     "(0_1_1), CompleteCondition: \"x\" is not a number"},
    {"UnknownItem", "task_data",
     [](json::Tree& table) { RowOf(table, "TaskID", "0_1_1")["CompleteCondition"][0]["Key"] = "999_9_9"; },
     "(0_1_1), CompleteCondition: no item is \"999_9_9\""},
    {"NoOrders", "task_data", [](json::Tree& table) { table = json::Tree::array(); },
     "TaskID: the table needs rows here"},
    {"NoLevels", "Level_Data", [](json::Tree& table) { table = json::Tree::array(); },
     "Level: the table needs rows here"},
    {"UnknownOrder", "Level_Data", [](json::Tree& table) { table[0]["TaskRequire"] = {"0_9_9"}; },
     "row 1, TaskRequire: no order is \"0_9_9\""},
    {"NegativeLevelReward", "Level_Data", [](json::Tree& table) { table[0]["Rewards"][0]["Value"] = "-100"; },
     "row 1, Rewards: -100 is below 1"},
    {"PieceTwice", "Level_Data", [](json::Tree& table) { table[1]["FunitureID"] = table[0]["FunitureID"]; },
     "row 2, FunitureID: \"112\" is listed twice"},
    {"NegativeReward", "DiscoveryRewards", [](json::Tree& table) { table[0]["Rewards"][0]["Value"] = "-10"; },
     "row 1, Rewards: -10 is below 1"},
    {"NegativePassReward", "item_event_pass_data",
     [](json::Tree& table) { table["ItemEventPass"][0]["itemFree"]["items"][0]["number"] = -3; },
     "row 1, itemFree: -3 is below 1"},
    {"NegativePrice", "Shop_Item_Config",
     [](json::Tree& table) {
       for (json::Tree& cost : table[0]["Cost"]) cost["Value"] = "-5";
     },
     "Cost: -5 is below 0"},
    {"MergesDownItsChain", "Item_Data", [](json::Tree& table) { RowOf(table, "ID", "2_1_2")["MergeID"] = "2_1_1"; },
     "(2_1_2), MergeID: \"2_1_1\" is not the next level of its chain"},
    {"MergesIntoItself", "Item_Data", [](json::Tree& table) { RowOf(table, "ID", "2_1_1")["MergeID"] = "2_1_1"; },
     "(2_1_1), MergeID: \"2_1_1\" is not the next level of its chain"},
    {"NoClasses", "Player_Classify_Data", [](json::Tree& table) { table.erase("adsSettingsCollection"); },
     "adsSettingsCollection: holds 0 classes, not 7"},
    {"SomeClasses", "Player_Classify_Data", [](json::Tree& table) { table["adsFullConditions"].erase(2); },
     "adsFullConditions: holds 6 classes, not 7"},
    {"OffTheBoard", "First_Board_Data",
     [](json::Tree& table) {
       // Moves every item off the board, and the refusal names the cell by its two coordinates.
       for (json::Tree& item : table) item["Point"] = {{"X", -1000}, {"Y", -1000}};
     },
     "Point: the cell -1000_-1000 is off the board"},
};

class BadRemoteTables : public GameTest {
 protected:
  static constexpr int kMostMoves = 400;
  static constexpr const char* kFirstOrder = "0_1_1";

  void StartWithRemote(const std::map<std::string, json::Tree>& tables) {
    std::map<std::string, std::string> remote;
    // A string goes out raw, because dumping it would add quotes and turn broken text into valid
    // JSON.
    for (const auto& [key, table] : tables)
      remote[key] = table.is_string() ? table.get<std::string>() : json::DumpTree(table);
    options.game.remoteConfig = json::Dump(remote);
    StartGame();
  }

  /// A new player who does what the tutorials show, up to the first order served: a merge, a tap and an order.
  void ServeTheFirstOrder() {
    // Running out of moves ends the loop without a failure, so the callers check IsDoneTask
    // themselves.
    for (int moves = 0; moves < kMostMoves && !Store().IsDoneTask(kFirstOrder); ++moves) {
      // The play button is tried only when the tutorial has nothing to follow.
      if (FollowTutorial(*driver)) continue;
      if (driver->CanTap("goBtnPlay")) driver->Tap("goBtnPlay");
      driver->Wait(0.4);
    }
  }
};

class BadRemoteTable : public BadRemoteTables, public testing::WithParamInterface<BadTable> {};

TEST_P(BadRemoteTable, IsRefusedOnceAndTheGamePlaysOnTheLocalOne) {
  const BadTable& bad = GetParam();
  json::Tree table = LocalTable(bad.key);
  bad.spoil(table);
  StartWithRemote({{bad.key, table}});
  // Taken before the first tap, so that the later comparison shows energy being spent, and with it
  // that the generator works from the local table.
  const int energy = Store().Energy();
  ServeTheFirstOrder();
  Shot(fmt::format("bad_table_{}", bad.name));

  EXPECT_TRUE(Store().IsDoneTask(kFirstOrder));
  EXPECT_LT(Store().Energy(), energy) << "no tap dropped anything";
  EXPECT_EQ(Store().GetGameData().Level, 1);
  const std::vector<std::string> errors = driver->TakeErrors();
  // Exactly one line: the refusal is not repeated, and the bad value causes no further errors down
  // the line. It has to be an ASSERT because errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
  EXPECT_THAT(errors[0], testing::HasSubstr(fmt::format("The table {} is refused", bad.key)));
  EXPECT_THAT(errors[0], testing::HasSubstr(bad.refusal));
  const auto events = Events("ErrorDeserializeData");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].at("value"), bad.key);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadRemoteTable, testing::ValuesIn(kBadTables), testing::PrintToStringParamName());

// A remote update that renames the first order in both tables, and spoils its levels.
TEST_F(BadRemoteTables, LevelsThatFallBackTakeTheLocalOrdersAlong) {
  json::Tree orders = LocalTable("task_data"), levels = LocalTable("Level_Data");
  // The new name goes into both tables, so the two remote tables agree with each other and the
  // orders alone have nothing wrong with them.
  RowOf(orders, "TaskID", kFirstOrder)["TaskID"] = "9_1_1";
  levels[0]["TaskRequire"] = {"9_1_1"};
  // The same piece in two levels is what gets Level_Data refused. The local levels that replace it
  // ask for 0_1_1, which the remote orders now call 9_1_1, so those orders have to go as well.
  levels[1]["FunitureID"] = levels[0]["FunitureID"];
  StartWithRemote({{"task_data", orders}, {"Level_Data", levels}});
  ServeTheFirstOrder();

  EXPECT_TRUE(Store().IsDoneTask(kFirstOrder));
  // ElementsAre fixes the order and the number: first the levels are refused, then the orders as a
  // consequence, and nothing else is logged.
  EXPECT_THAT(driver->TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("The table Level_Data is refused"),
                                   testing::HasSubstr("The table task_data is refused, so the local one is used: "
                                                      "the levels in use name orders that it lacks")));
}

}  // namespace
}  // namespace tavora
