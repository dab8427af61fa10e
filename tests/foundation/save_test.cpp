#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/core/utils.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

constexpr const char* kKey = "123456789";

class Save : public GameTest {
 protected:
  Save() { options.game.engine.settingsOverrides.push_back(fmt::format(R"({{"saveKey":"{}"}})", kKey)); }
  void Overwrite(const std::string& name, const std::string& bytes) {
    std::ofstream(DataPath() / name, std::ios::binary) << bytes;
  }
  std::string Contents(const std::string& name) { return ReadFile(DataPath() / name).value_or("(missing)"); }
};

TEST_F(Save, AFirstLaunchWritesTheFieldsInOrderAndARestartFindsUnsavedChanges) {
  StartGame();
  std::string fields;
  const json::Tree file = json::ParseTree(Utils::XOROperator(Contents("data.dat"), kKey));
  for (const auto& member : file.items()) fields += member.key() + " ";
  EXPECT_EQ(fields,
            "IIDOnBoard IIDInInventory ListInitItemIDs ListItemInQueue CurrentTasks DoneTasks CheckFADoneTasks "
            "CurrentUnlockItemLevel Tutorials decorationStates collectibles ListDiscoveryID ListCurrentDailyTasks "
            "ListDailyMission EnergyTimeStamp unlimitedEnergyTimeStamp unlimitedEnergyTime Level Day InventorySlot "
            "SaveTime userID CurrentUnlockChest PlayerTier AdsSpeedUpTimeStamp user_iap_value BuyEnergyByGem "
            "DailyMissionMilstone DayOfDailyReset EnergyTimeStampUtc ");
  EXPECT_NE(Contents("dataBackUp.dat"), "(missing)");

  Store().SetGold(4321);
  Store().GetGameData().userID = "123456789123456789 \U0001F370";
  Restart();
  EXPECT_EQ(Store().Gold(), 4321);
  EXPECT_EQ(Store().GetGameData().userID, "123456789123456789 \U0001F370");
}

TEST_F(Save, ADamagedSaveIsKeptAndEndsInTheBackupThenInANewGame) {
  StartAtLevel(3, [](GameData&) { Store().SetGold(777); });
  Quit();
  const std::string good = Contents("data.dat"), backup = Contents("dataBackUp.dat");
  const std::vector<std::string> damages{"",
                                         good.substr(0, good.size() / 2),
                                         "\xFF\xFE\x80 random \xF0\x9F",
                                         Utils::XOROperator("[1,2]", kKey),
                                         Utils::XOROperator(R"({"IIDOnBoard":7})", kKey),
                                         Utils::XOROperator("{}", kKey)};
  for (const std::string& damage : damages) {
    Overwrite("data.dat", damage);
    Overwrite("dataBackUp.dat", backup);
    StartGame();
    EXPECT_EQ(SavedRecord().Level, 3);
    EXPECT_EQ(Store().Gold(), 777);
    EXPECT_EQ(Contents("data.dat.damaged"), damage);
    Kill();
  }

  Overwrite("data.dat", "junk");
  Overwrite("dataBackUp.dat", "more junk");
  StartGame();
  EXPECT_EQ(Store().Level(), 1);
  EXPECT_EQ(Contents("dataBackUp.dat.damaged"), "more junk");
  Store().SetGold(5);
  Restart();
  EXPECT_EQ(Store().Gold(), 5) << "the new game must not count as rolled back";
}

TEST_F(Save, AKillBetweenALevelChangeAndItsSaveLosesNothingEarlier) {
  StartAtLevel(3);
  Store().SetGold(777);
  Store().SaveData();
  driver->Frame();
  Store().SetLevel(4);
  Prefs().SetInt("anything", 1);
  driver->Frame();
  Kill();
  StartGame();
  EXPECT_EQ(Store().Level(), 3);
  EXPECT_EQ(Store().Gold(), 777);
}

TEST_F(Save, WhatOneLaunchFetchesTheNextFindsActiveAndABrokenTableFallsBack) {
  Overwrite("remote.json", R"({"DiscoveryList":["remote"],"task_data":"[{"})");
  options.game.engine.settingsOverrides.push_back(
      fmt::format(R"({{"remoteConfig":"{}/remote.json"}})", DataPath().string()));
  StartGame();
  const size_t orders = Store().ListGameTasks.size();
  EXPECT_FALSE(Contains(Store().DiscoveryList, "remote"));
  Restart();
  EXPECT_THAT(Store().DiscoveryList, testing::ElementsAre("remote"));
  ExpectError("task_data");
  Store().LoadData(false);
  ExpectError("task_data");
  EXPECT_EQ(Store().ListGameTasks.size(), orders);
}

TEST_F(Save, VersionsCompareByTheirNumbers) {
  StartGame();
  for (const auto& [remote, current] :
       {std::pair{"1.0.0", true}, {"1.0.1", false}, {"0.10", true}, {"1..7", false}, {"1.x.0.2", false}}) {
    Store().version.androidVersion = remote;
    EXPECT_EQ(Store().CheckVersion(), current) << remote;
  }
}

}  // namespace
}  // namespace tavora
