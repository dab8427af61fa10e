/*
 * Cuts saves off at chosen disk steps and damages files on the disk to check that preferences and
 * staged records are committed together, and parses a small recursive type from good and bad JSON.
 * The commit tests mostly write one number to both stores with Change, let driver->Frame() commit
 * it, then compare the stores after a relaunch or read the files directly. FailFrom plants the
 * faults through a hook on the disk's steps.
 */
#include "engine/io/storage.h"

#include <fstream>

#include "engine/io/json.h"
#include "support/driver_fixture.h"

namespace tavora {
namespace {

class Commits : public EngineTest {
 protected:
  void Change(int value) {
    Prefs().SetInt("mark", value);
    DataFolder().Stage("record", [value] { return std::to_string(value); });
  }
  /// Makes the disk fail from its step number `first` on; answers how many steps have been tried.
  std::shared_ptr<int> FailFrom(int first, int count = INT_MAX) {
    // Shared with the hook, which holds a copy of the pointer, so the caller can read the count
    // after the frame.
    const auto steps = std::make_shared<int>(0);
    DataFolder().disk.beforeStep = [=](std::string_view) {
      // FailFrom(2, 1) fails step 2 alone: at step 3, 3 - 2 < 1 is false. The subtraction also
      // keeps the default INT_MAX from overflowing, as first + count would.
      if (++*steps >= first && *steps - first < count) throw std::runtime_error("disk fault");
    };
    return steps;
  }
};

// A disk that refuses every step from some point on is left exactly as a kill at that point leaves it.
TEST_F(Commits, WhereverItIsCutOffTheNextStartHasBothChangesOrNeither) {
  int before = 0, after = 0;
  for (int step = 1;; ++step) {
    Change(1);
    driver->Frame();
    const auto steps = FailFrom(step);
    Change(2);
    driver->Frame();
    // A commit of five steps would fail in rounds 1 to 5; in round 6 it ends with the count at 5,
    // below 6, and the loop stops before an error is expected.
    if (*steps < step) break;
    ExpectError("Saving failed");
    Launch();
    EXPECT_EQ(DataFolder().Read("record"), std::to_string(Prefs().GetInt("mark"))) << "cut off at step " << step;
    ++(Prefs().GetInt("mark") == 1 ? before : after);
  }
  // Both outcomes must occur, or a store that lost the second change at whatever step it was cut
  // would pass.
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
}

TEST_F(Commits, AFailedCommitIsTriedAgainAndOnlyThenCountsAsDone) {
  bool committed = false;
  FailFrom(2, 1);
  Change(7);
  DataFolder().AfterCommit([&] { committed = true; });
  driver->Frame();
  ExpectError("disk fault");
  EXPECT_FALSE(committed);
  driver->Wait(6);
  EXPECT_TRUE(committed);
  EXPECT_EQ(ReadFile(DataPath() / "record"), "7");
}

TEST_F(Commits, PreferencesKeepTheirKindsAndDamagedOnesAreSetAside) {
  Prefs().SetInt("int", -3);
  Prefs().SetFloat("float", 8.26e8f);
  Prefs().SetString("marker", "");
  Quit();
  Launch();
  EXPECT_EQ(Prefs().GetInt("int"), -3);
  EXPECT_EQ(Prefs().GetFloat("float"), 8.26e8f);
  EXPECT_TRUE(Prefs().HasKey("marker"));
  EXPECT_EQ(Prefs().GetInt("marker", 9), 9);

  DataFolder().disk.Replace(DataPath() / "prefs.json", "{\"int\":");
  Launch();
  EXPECT_FALSE(Prefs().HasKey("int"));
  EXPECT_EQ(ReadFile(DataPath() / "prefs.json.damaged"), "{\"int\":");
}

TEST_F(Commits, WhatStandsWhereACommitNeedsAFileIsMovedAside) {
  int value = 10;
  for (const std::string name : {"commit", "record", "record.new", "prefs.json.tmp", "commit.tmp"}) {
    std::filesystem::remove(DataPath() / name);
    // The child makes the directory non-empty, so a plain remove or a file renamed over it fails,
    // and finding it under .damaged shows that the whole was moved.
    std::filesystem::create_directories(DataPath() / name / "inside");
    Change(++value);
    driver->Frame();
    EXPECT_EQ(ReadFile(DataPath() / "record"), std::to_string(value)) << name;
    EXPECT_TRUE(std::filesystem::exists(DataPath() / (name + ".damaged") / "inside")) << name;
    std::filesystem::remove_all(DataPath() / (name + ".damaged"));
  }
}

TEST_F(Commits, AFileLargerThanAnyTheGameWritesIsDamaged) {
  const std::string huge(17 << 20, '\n');
  for (const char* name : {"record", "commit"}) std::ofstream(DataPath() / name, std::ios::binary) << huge;
  EXPECT_THROW(DataFolder().Read("record"), DamagedFile);
  Launch();
  EXPECT_FALSE(std::filesystem::exists(DataPath() / "commit"));
  EXPECT_EQ(std::filesystem::file_size(DataPath() / "commit.damaged"), huge.size());
  Change(5);
  driver->Frame();
  EXPECT_EQ(DataFolder().Read("record"), "5");
}

TEST_F(Commits, ASecondUserOfTheFolderIsRefused) { EXPECT_THROW(FolderLock{DataPath()}, std::runtime_error); }

struct Row {
  int count = 5;
  float price = 0;
  std::vector<std::shared_ptr<Row>> rows;
  JSON_FIELDS(count, price, rows)
};

TEST(Json, AbsentMembersKeepTheirDefaultsAndWrongOnesAreRefused) {
  EXPECT_EQ(json::Dump(json::Parse<Row>(R"({"price":4.99,"other":"[[","rows":[{"count":"7","rows":null}]})")),
            R"({"count":5,"price":4.99,"rows":[{"count":7,"price":0.0,"rows":[]}]})");
  // Nesting this deep under an unknown member must end in json::Error and not exhaust the stack.
  const std::string deep = "{\"other\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{"", "[]", "null", R"({"count":"x"})", R"({"count":1e12})",
                                                          R"({"rows":[null]})", R"({"rows":{}})", deep})
    EXPECT_THROW(json::Parse<Row>(text), json::Error) << text.substr(0, 20);
}

}  // namespace
}  // namespace tavora
