// A remote table can parse and still make no sense. That may cost error lines, but never the process or the save.
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "progression/restaurant_fixture.h"

namespace tavora {
namespace {

struct Damage {
  const char* name;
  /// Applied to every value of a table, innermost first.
  void (*apply)(json::Tree& value);
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

template <int number>
void SetNumber(json::Tree& value) {
  if (value.is_number()) value = number;
  if (value.is_string() && ParseNumber<int>(value.get<std::string>())) value = std::to_string(number);
}

template <size_t size>
void Shorten(json::Tree& value) {
  if (value.is_array() && value.size() > size) value.erase(value.begin() + size, value.end());
}

void MisnameKey(json::Tree& value) {
  if (value.is_object() && value.contains("Key")) value["Key"] = "no_such_id";
}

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
    options.game.remoteConfig = json::Dump(remote);
    Launch();
    driver->Wait(8);
  }
  void TapWhatIsThere() {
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
  StartQuietly(kLevel, [](GameData& record) { record.IIDOnBoard = {Item("1_2_4", 4, 3), Item("2_1_2", 1, 1)}; });
  for (const auto& keys : Groups()) {
    LaunchWithSpoilt(keys);
    TapWhatIsThere();
    driver->Away(kSecondsPerHour * 30);
    driver->Wait(1.5);
    driver->Quit();
    driver->TakeErrors();
    EXPECT_GE(SavedRecord().Level, kLevel) << keys.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, SenselessTables,
                         testing::Values(Damage{"Zeros", SetNumber<0>}, Damage{"Negatives", SetNumber<-3>},
                                         Damage{"EmptyLists", Shorten<0>}, Damage{"ShortLists", Shorten<1>},
                                         Damage{"UnknownIds", MisnameKey}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tavora
