/*
 * Checks that progress survives restarts, kills, damaged files and a failing disk. The tests bring
 * the game to a known state, shut it down, put forged files into the data folder and start again,
 * then compare the loaded record, the files kept aside and the logged warnings. The fixture gives
 * the game a known key, so that the tests can read and write saves in the game's own form. Files
 * are replaced only while no game is running, since a running game writes them itself.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/storage.h"
#include "foundation/core/utils.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

constexpr const char* kKey = "123456789";

class Save : public GameTest {
 protected:
  // The listener is set up from beforeBoot, so that it also hears the warnings logged while the
  // saves are being loaded.
  Save() {
    options.game.engine.settingsOverrides.push_back(fmt::format(R"({{"saveKey":"{}"}})", kKey));
    beforeBoot = [this] {
      World::Current().log.Listen(listener, [this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
      });
    };
  }
  void Overwrite(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete before the next line runs.
    std::ofstream(DataPath() / name, std::ios::binary) << bytes;
  }
  void Overwrite(const std::string& name, const GameData& record) {
    // XOR with the same key undoes itself, so this one call encodes a record here and decodes a
    // save elsewhere in these tests.
    Overwrite(name, Utils::XOROperator(json::Dump(record), kKey));
  }
  // An empty file gives an empty string and a missing one gives "(missing)", so the tests can tell
  // the two apart.
  std::string Contents(const std::string& name) { return ReadFile(DataPath() / name).value_or("(missing)"); }
  /// The warnings logged since the last call that hold `fragment`.
  std::vector<std::string> Warnings(const std::string& fragment) {
    std::vector<std::string> found;
    std::ranges::copy_if(warnings, std::back_inserter(found),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    // Lines that did not match are dropped too, so a second call cannot look for another fragment
    // among them. An empty fragment matches every line, which makes Warnings("") a way to start
    // afresh.
    warnings.clear();
    return found;
  }

  std::vector<std::string> warnings;

 private:
  Tracked listener;
};

TEST_F(Save, AFirstLaunchWritesTheFieldsInOrderAndARestartFindsUnsavedChanges) {
  StartGame();
  std::string fields;
  const json::Tree file = json::ParseTree(Utils::XOROperator(Contents("data.dat"), kKey));
  // Joins the keys in the order in which the tree yields them, so a field that is moved, added or
  // lost changes the string.
  for (const auto& member : file.items()) fields += member.key() + " ";
  EXPECT_EQ(fields,
            "IIDOnBoard IIDInInventory ListInitItemIDs ListItemInQueue CurrentTasks DoneTasks CheckFADoneTasks "
            "CurrentUnlockItemLevel Tutorials decorationStates collectibles ListDiscoveryID ListCurrentDailyTasks "
            "ListDailyMission EnergyTimeStamp EnergyTimeStampUtc unlimitedEnergyTimeStamp unlimitedEnergyTimeStampUtc "
            "unlimitedEnergyTime Level Day InventorySlot SaveTime userID CurrentUnlockChest PlayerTier "
            "AdsSpeedUpTimeStamp user_iap_value BuyEnergyByGem DailyMissionMilstone TutorialsUnderWay DayOfDailyReset "
            "TutorialStepsUnderWay ");
  EXPECT_NE(Contents("dataBackUp.dat"), "(missing)");

  Store().SetGold(4321);
  // Digits XORed with the digits of the key give bytes below 16, and zero where the two are equal,
  // so the save must cope with zero bytes. The emoji adds a character of four bytes in UTF-8.
  Store().GetGameData().userID = "123456789123456789 \U0001F370";
  // Nothing has called SaveData since the changes, so an orderly shutdown has to write them.
  Restart();
  EXPECT_EQ(Store().Gold(), 4321);
  EXPECT_EQ(Store().GetGameData().userID, "123456789123456789 \U0001F370");
}

TEST_F(Save, ADamagedSaveIsKeptAndEndsInTheBackupThenInANewGame) {
  StartAtLevel(3, [](GameData&) { Store().SetGold(777); });
  Quit();
  const std::string good = Contents("data.dat"), backup = Contents("dataBackUp.dat");
  // From the outside in: no bytes, half a save, bytes that decode to no JSON, JSON that is not an
  // object, a field of the wrong type, and an object without fields.
  const std::vector<std::string> damages{"",
                                         good.substr(0, good.size() / 2),
                                         "\xFF\xFE\x80 random \xF0\x9F",
                                         Utils::XOROperator("[1,2]", kKey),
                                         Utils::XOROperator(R"({"IIDOnBoard":7})", kKey),
                                         Utils::XOROperator("{}", kKey)};
  for (size_t i = 0; i < damages.size(); ++i) {
    Overwrite("data.dat", damages[i]);
    // Put back in each round, so that every kind of damage meets the same sound backup whatever
    // the run before wrote.
    Overwrite("dataBackUp.dat", backup);
    StartGame();
    EXPECT_EQ(SavedRecord().Level, 3);
    EXPECT_EQ(Store().Gold(), 777);
    Kill();
  }
  // The first copy has no number and the next ones count from 2, so the six damages end at
  // data.dat.6.damaged and the junk below becomes number 7.
  for (size_t i = 0; i < damages.size(); ++i)
    EXPECT_EQ(Contents(i == 0 ? "data.dat.damaged" : fmt::format("data.dat.{}.damaged", i + 1)), damages[i])
        << "every damaged copy is kept";

  // With both files unusable nothing is left to fall back on, so the game starts anew at level 1
  // and keeps both files aside.
  Overwrite("data.dat", "junk");
  Overwrite("dataBackUp.dat", "more junk");
  StartGame();
  EXPECT_EQ(Store().Level(), 1);
  EXPECT_EQ(Contents(fmt::format("data.dat.{}.damaged", damages.size() + 1)), "junk");
  EXPECT_EQ(Contents("dataBackUp.dat.damaged"), "more junk");
  Store().SetGold(5);
  Restart();
  EXPECT_EQ(Store().Gold(), 5) << "the new game must not count as rolled back";
}

TEST_F(Save, AFieldOutsideItsRangeIsBroughtIntoItAndTheInventoryOpens) {
  for (const auto& [slots, loaded] : {std::pair{-1, 3}, {40, 32}}) {
    size_t queued = 0;
    StartAtLevel(3, [&](GameData& record) {
      // The record gets a level of -3 below, and the loaded level is expected to be the 3 stored
      // in this preference.
      Prefs().SetInt("CURRENT_PLAYER_LEVEL", 3);
      queued = record.ListItemInQueue.size();
      record.InventorySlot = slots;
      record.Level = -3;
      record.DailyMissionMilstone = -1;
      record.IIDInInventory.push_back(Item("1_1_1", 0, 0, static_cast<ITEM_STATUS>(9)));
      // One item is put off the board and another on a cell that is already taken. Both must move
      // to the queue, hence queued + 2, with the newcomer last. The board needs at least two
      // items, or the newcomer would copy the point just spoiled.
      record.IIDOnBoard.front()->Point = {20, 20};
      record.IIDOnBoard.push_back(Item("1_1_2", record.IIDOnBoard.back()->Point.X, record.IIDOnBoard.back()->Point.Y));
      Store().SetGold(-500);
      Store().SetGem(-5);
    });
    const GameData& record = Store().GetGameData();
    EXPECT_EQ(record.InventorySlot, loaded);
    EXPECT_EQ(record.Level, 3);
    EXPECT_EQ(record.IIDInInventory.back()->ITEM_STATUS, ITEM_STATUS::NONE);
    EXPECT_GE(Store().Gold(), 0);
    EXPECT_EQ(Store().Gem(), 0);
    ASSERT_EQ(record.ListItemInQueue.size(), queued + 2);
    EXPECT_EQ(record.ListItemInQueue.back()->ID, "1_1_2");
    EXPECT_EQ(record.DailyMissionMilstone, 0);
    // One warning for each value spoiled above: slots, level, milestone, item status, the two
    // places on the board, gold and gems.
    EXPECT_EQ(Warnings("data.dat is out of range").size(), 8u);

    GoTo(kMergeScene);
    driver->Tap("BtnInventory");
    driver->Wait(0.5);
    EXPECT_EQ(driver->TextOf("BtnInventory/Count"), fmt::format("{}/{}", record.IIDInInventory.size(), loaded));
    Shot(fmt::format("inventory_of_{}_slots", slots));
    Quit();
  }
}

// Counts that the play only ever raises one at a time: a record beyond them would show a full inventory as overfull,
// or hide milestones that a later table adds.
TEST_F(Save, CountsBeyondWhatPlayCanReachAreBroughtBack) {
  // Values too high come down to the upper limit, 999 to day 8 and 9 to milestone 5. Values too
  // low rise to the lower one, day 1 and milestone 0.
  const struct { int day, dailyMilestones, dayAfter, dailyMilestonesAfter; } cases[] = {{999, 9, 8, 5}, {-4, -1, 1, 0}};
  for (const auto& values : cases) {
    size_t queued = 0;
    StartAtLevel(3, [&](GameData& record) {
      queued = record.ListItemInQueue.size();
      record.IIDInInventory.clear();
      // Ten items for three slots: three stay and seven go to the queue, so none is lost.
      for (int i = 0; i < 10; ++i) record.IIDInInventory.push_back(Item("1_1_1", 0, 0));
      record.Day = values.day;
      record.DailyMissionMilstone = values.dailyMilestones;
    });
    const GameData& record = Store().GetGameData();
    EXPECT_EQ(record.IIDInInventory.size(), 3u);
    EXPECT_EQ(record.ListItemInQueue.size(), queued + 7) << "what does not fit waits in the queue";
    EXPECT_EQ(record.Day, values.dayAfter);
    EXPECT_EQ(record.DailyMissionMilstone, values.dailyMilestonesAfter);
    GoTo(kMergeScene);
    EXPECT_EQ(driver->TextOf("BtnInventory/Count"), "3/3");
    Quit();
  }
}

TEST_F(Save, ABackupIsTestedBeforeItIsUsedAndTwoEmptyBoardsGetTheFirstOne) {
  StartAtLevel(3, [](GameData&) { Store().SetGold(777); });
  GameData empty = SavedRecord();
  empty.IIDOnBoard.clear();
  GameData good = SavedRecord();
  // The level tells the records apart after a start: 4 means that the backup was loaded, 3 that
  // the record with the empty board was.
  good.Level = 4;
  Quit();
  // An empty board falls to a sound backup; with both empty, the newer record is played on a first board.
  for (const auto& [backup, level] : {std::pair{good, 4}, {empty, 3}}) {
    Overwrite("data.dat", empty);
    Overwrite("dataBackUp.dat", backup);
    StartGame();
    EXPECT_EQ(Store().Level(), level);
    EXPECT_EQ(Store().Gold(), 777);
    EXPECT_FALSE(Store().GetGameData().IIDOnBoard.empty());
    EXPECT_EQ(Contents("data.dat.damaged"), Utils::XOROperator(json::Dump(empty), kKey));
    Restart();
    EXPECT_EQ(Store().Level(), level) << "the next launch keeps it";
    EXPECT_FALSE(Store().GetGameData().IIDOnBoard.empty());
    Kill();
  }
}

// The first board that rebuilds an empty one is held to the same check as the one that starts a new game.
TEST_F(Save, AnEmptyBoardIsRebuiltFromAFirstBoardThatPassesTheCheck) {
  StartAtLevel(3);
  GameData empty = SavedRecord();
  empty.IIDOnBoard.clear();
  const size_t queued = empty.ListItemInQueue.size();
  Quit();
  json::Tree offBoard = json::ParseTree(ReadFile(AssetsFolder() / "tables" / "First_Board_Data.json").value());
  // Puts every item of the table at 40, 40, which is off the board, so that the whole table has to
  // be refused.
  for (json::Tree& item : offBoard) item["Point"] = {{"X", 40}, {"Y", 40}};
  // The remote configuration maps a table's name to its text, so the table is JSON inside a JSON
  // string.
  options.game.remoteConfig =
      json::Dump(std::map<std::string, std::string>{{"First_Board_Data", json::DumpTree(offBoard)}});
  Overwrite("data.dat", empty);
  Overwrite("dataBackUp.dat", empty);
  StartGame();
  ExpectError("The table First_Board_Data is refused");
  // The first round looks at the rebuilt board, the second at the same board after a restart. The
  // record is fetched again in each round, because a restart replaces the store that it belongs
  // to.
  for (int launch = 0; launch < 2; ++launch) {
    const GameData& record = Store().GetGameData();
    ASSERT_FALSE(record.IIDOnBoard.empty());
    EXPECT_TRUE(std::ranges::all_of(record.IIDOnBoard, [](const ItemRecord& item) { return item->Point.IsOnBoard(); }));
    // Items from off the board would have been moved to the queue, so an unchanged queue shows
    // that none of them was used.
    EXPECT_EQ(record.ListItemInQueue.size(), queued);
    // Empties the list, so that the check after the restart sees the lines of that launch alone.
    Warnings("");
    Restart();
    EXPECT_TRUE(Warnings("cannot be used").empty()) << "the rebuilt board is kept";
  }
}

// A link that leads nowhere is no missing file: read as one, it would hand the player the backup without a word.
TEST_F(Save, ASaveThatIsALinkToNothingOrToItselfIsKeptAsDamage) {
  StartAtLevel(3, [](GameData&) { Store().SetGold(777); });
  Quit();
  const Path save = DataPath() / "data.dat";
  // The first link names a file that does not exist, the second names itself and so can never be
  // resolved. The second copy gets number 2 because the first one is still in the folder.
  const std::tuple<const char*, Path, const char*> links[] = {
      {"data.dat.damaged", DataPath() / "gone.dat", "it is a link to nothing"},
      {"data.dat.2.damaged", save, "it cannot be opened: Too many levels of symbolic links"}};
  for (const auto& [kept, target, reason] : links) {
    // A link cannot be created over an existing file, and the round before has left a regular save
    // here.
    std::filesystem::remove(save);
    std::filesystem::create_symlink(target, save);
    StartGame();
    EXPECT_EQ(Store().Level(), 3);
    EXPECT_EQ(Store().Gold(), 777);
    EXPECT_EQ(Warnings(fmt::format("data.dat cannot be used ({}): it is kept as {}, and the backup took its place",
                                   reason, kept))
                  .size(),
              1u);
    EXPECT_EQ(std::filesystem::read_symlink(DataPath() / kept), target) << "the link itself is kept";
    // symlink_status looks at the entry itself, so a link that happened to lead to a regular file
    // would not pass.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save)));
    Kill();
  }
}

// What a kill or a full disk left half written is of no use to anyone, and may be as large as the save.
TEST_F(Save, HalfWrittenFilesLeftByAnEarlierRunAreRemoved) {
  StartGame();
  Quit();
  const char* leftovers[] = {"data.dat.tmp", "store_stand_in.json.tmp", "vek_event_queues.dat.tmp", "commit.tmp",
                             "prefs.json.new"};
  // The folder is filled after an orderly shutdown, so the next start is the one that has to
  // remove these files.
  for (const char* name : leftovers) Overwrite(name, std::string(1000, 'x'));
  StartGame();
  for (const char* name : leftovers) EXPECT_EQ(Contents(name), "(missing)") << name;
}

TEST_F(Save, EveryDamagedFileIsKeptAndItsLineSaysWhatTookOverWithoutItsBytes) {
  StartGame();
  Quit();
  // The readable word serves as a marker: a log line that quoted the file's content would contain
  // it, and the last check looks for exactly that.
  const std::string junk = "\x01secret\xFF";
  const std::pair<std::string, std::string> files[] = {{"data.dat", "the backup"},
                                                       {"ads_data.dat", "fresh counters"},
                                                       {"store_stand_in.json", "empty books"},
                                                       {"notifications.json", "an empty schedule"},
                                                       {"prefs.json", "empty preferences"}};
  for (const auto& [name, replacement] : files) Overwrite(name, junk);
  // Captures only what this start writes, so each file can be held to exactly one line that names
  // both it and its replacement.
  testing::internal::CaptureStderr();
  StartGame();
  const std::vector<std::string> lines = Split(testing::internal::GetCapturedStderr(), '\n');
  ExpectError("store_stand_in.json");
  for (const auto& [name, replacement] : files) {
    EXPECT_EQ(Contents(name + ".damaged"), junk) << name;
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [&](const std::string& line) {
                                      return line.find(name + " cannot be used") != std::string::npos &&
                                             line.find(replacement) != std::string::npos;
                                    }),
              1)
        << name;
  }
  EXPECT_TRUE(
      std::ranges::none_of(lines, [](const std::string& line) { return line.find("secret") != std::string::npos; }));
}

TEST_F(Save, WhenSavingKeepsFailingThePlayerIsToldOnceAndPlayGoesOn) {
  StartAtLevel(3);
  // The hook holds its own share of the flag, so the flag stays valid for as long as the hook
  // does, and the test can still end the failure from outside.
  auto failing = std::make_shared<bool>(true);
  DataFolder().disk.beforeStep = [failing](std::string_view) {
    if (*failing) throw std::system_error(ENOSPC, std::generic_category(), "cannot write");
  };
  // Six failing saves spread over about half a minute must lead to a single notice, and the 21
  // seconds after it is closed must bring no other.
  for (int save = 0; save < 6; ++save) {
    Store().AddGold(1);
    Store().SaveData();
    driver->Wait(5.1);
  }
  ExpectError("No space left");
  EXPECT_EQ(driver->TextOf("messageText"),
            "Your progress cannot be saved right now. Free some space on your device; the game keeps trying.");
  Shot("saving_fails");
  driver->Tap("BtnClose");
  driver->Wait(1);
  driver->Wait(20);
  EXPECT_FALSE(driver->Find("MessagePanel")) << "told once";
  *failing = false;
  const int gold = Store().Gold();
  // Nobody calls SaveData here. A kill saves nothing, so the gold can only survive if the game's
  // own retry wrote it within these 5.1 seconds.
  driver->Wait(5.1);
  Kill();
  StartGame();
  EXPECT_EQ(Store().Gold(), gold);
}

// Freeing space would not help a folder that cannot be written, nor a disk that fails.
TEST_F(Save, TheNoticeOfFailingSavesNamesTheCause) {
  // A read-only file system and a missing permission share one text about the folder. An
  // input/output error gets another, which does not ask for free space.
  const std::pair<int, const char*> causes[] = {
      {EROFS, "Your progress cannot be saved: the game's data folder cannot be written to."},
      {EACCES, "Your progress cannot be saved: the game's data folder cannot be written to."},
      {EIO, "Your progress cannot be saved right now; the game keeps trying."}};
  for (const auto& [error, notice] : causes) {
    StartAtLevel(3);
    DataFolder().disk.beforeStep = [error](std::string_view) {
      throw std::system_error(error, std::generic_category(), "cannot write");
    };
    // Three failing saves, some 15 seconds in all, are enough for the notice to be up.
    for (int save = 0; save < 3; ++save) {
      Store().AddGold(1);
      Store().SaveData();
      driver->Wait(5.1);
    }
    ExpectError("Saving failed");
    EXPECT_EQ(driver->TextOf("messageText"), notice) << std::strerror(error);
    if (error == EROFS) Shot("saving_fails_read_only");
    DataFolder().disk.beforeStep = nullptr;
    Kill();
  }
}

TEST_F(Save, AKillBetweenALevelChangeAndItsSaveLosesNothingEarlier) {
  StartAtLevel(3);
  Store().SetGold(777);
  Store().SaveData();
  driver->Frame();
  // The new level never reaches SaveData, but a preference is set and a frame passes before the
  // kill. The next launch must come up with the last saved state, level 3 and 777 gold, and not
  // with a mixture.
  Store().SetLevel(4);
  Prefs().SetInt("anything", 1);
  driver->Frame();
  Kill();
  StartGame();
  EXPECT_EQ(Store().Level(), 3);
  EXPECT_EQ(Store().Gold(), 777);
}

TEST_F(Save, WhatOneLaunchFetchesTheNextFindsActiveAndABrokenTableFallsBack) {
  // One sound table and one that breaks off in the middle, so a single fetch shows both the switch
  // and the fallback.
  Overwrite("remote.json", R"({"DiscoveryList":["2_1_3"],"task_data":"[{"})");
  options.game.engine.settingsOverrides.push_back(
      fmt::format(R"({{"remoteConfig":"{}/remote.json"}})", DataPath().string()));
  StartGame();
  const size_t orders = Store().ListGameTasks.size();
  // The launch that fetches the values still plays with the old ones. They become active at the
  // restart.
  EXPECT_FALSE(Contains(Store().DiscoveryList, "2_1_3"));
  Restart();
  EXPECT_THAT(Store().DiscoveryList, testing::ElementsAre("2_1_3"));
  ExpectError("task_data");
  // Loading the tables again meets the same broken text, which must be reported again and must
  // leave the number of orders as it was.
  Store().LoadData(false);
  ExpectError("task_data");
  EXPECT_EQ(Store().ListGameTasks.size(), orders);
}

TEST_F(Save, VersionsCompareByTheirNumbers) {
  StartGame();
  // The result is true when the remote version is not newer than the running one. A part that is
  // empty or not a number must not upset the comparison: both such versions still count as newer.
  for (const auto& [remote, current] :
       {std::pair{"1.0.0", true}, {"1.0.1", false}, {"0.10", true}, {"1..7", false}, {"1.x.0.2", false}}) {
    Store().version.androidVersion = remote;
    EXPECT_EQ(Store().CheckVersion(), current) << remote;
  }
}

}  // namespace
}  // namespace tavora
