#include "economy/offers/offer_clock.h"
#include "economy/shop/daily_offer_element.h"
#include "economy/shop/item_slots.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

constexpr double kYear = 365.0 * kSecondsPerDay;

class Days : public GameTest {
 protected:
  /// Marks the daily data, so that a reset shows.
  static void DoSomethingToday() {
    Store().GetGameData().BuyEnergyByGem = 3;
    CountMission(Mission::Merge);
  }
  static bool WasReset() { return Store().GetGameData().BuyEnergyByGem == 0 && Progress(Mission::Merge) == 0; }
  static double SecondsToMidnight() { return DateTime::Now().Date().AddDays(1) - DateTime::Now(); }
  /// Quits, lets the time pass, and starts again without the save file.
  void RestoreFromTheBackup(double secondsClosed) {
    Quit();
    options.game.clock.Advance(secondsClosed);
    std::filesystem::remove(DataPath() / DataController::kSaveFile);
    StartGame();
  }
};

TEST_F(Days, TheDayTurnsOnceAtMidnightAndKeepsWhatWasDoneEitherSide) {
  StartAtLevel(2);
  driver->Away(SecondsToMidnight() - 4);
  driver->Wait(1);
  DoSomethingToday();
  driver->Wait(2.5);
  EXPECT_FALSE(WasReset()) << "reset before midnight, at " << DateTime::Now().ToString();
  driver->Wait(1);
  ASSERT_EQ(DateTime::Now().Hour(), 0);
  EXPECT_TRUE(WasReset());
  EXPECT_EQ(Progress(Mission::Login), 1);
  DoSomethingToday();
  driver->Wait(4);
  EXPECT_FALSE(WasReset()) << "reset again after midnight";
  EXPECT_EQ(Progress(Mission::Merge), 1);
}

// One sitting with the clock a year ahead resets that day; back on the true date, the day goes on where it was, and
// each midnight after resets as ever. A day marker after today is taken as today.
TEST_F(Days, AClockSetAYearAheadForOneSittingFreezesNoDay) {
  options.game.clock = WallClock(*DateTime::From(2026, 12, 30, 10));
  StartAtLevel(2);
  const auto mergeOnce = [] {
    CountMission(Mission::Merge);
    return Progress(Mission::Merge);
  };
  std::vector<int> counts{mergeOnce()};
  // To 2027-12-30, back to 2026-12-31, then 2027-01-01 and 2027-06-01.
  for (const double days : {365, -364, 1, 151}) {
    Restart(days * kSecondsPerDay);
    counts.push_back(mergeOnce());
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 1, 2, 1, 1));

  Store().GetGameData().DayOfDailyReset = 99999;
  DoSomethingToday();
  Restart();
  EXPECT_EQ(Store().GetGameData().DayOfDailyReset, Clock::Today());
  EXPECT_FALSE(WasReset());
  driver->Away(SecondsToMidnight() + 2);
  driver->Wait(1.1);
  EXPECT_TRUE(WasReset()) << "the next midnight";
}

// The backup is written at each load. Restored on a later day it holds an earlier day's daily data, whatever its own
// save time says.
TEST_F(Days, ARestoreFromTheBackupStartsTheDayThatItsDataMissed) {
  StartAtLevel(2);
  DoSomethingToday();
  Restart();
  ASSERT_FALSE(WasReset());
  RestoreFromTheBackup(kSecondsPerDay);
  EXPECT_TRUE(WasReset()) << "the backup of yesterday, restored today";

  DoSomethingToday();
  Restart(kSecondsPerDay);
  ASSERT_TRUE(WasReset());
  RestoreFromTheBackup(kSecondsPerHour);
  EXPECT_TRUE(WasReset()) << "the backup written by today's first load, before its reset";
  DoSomethingToday();
  Restart(kSecondsPerHour);
  EXPECT_FALSE(WasReset()) << "today's data is today's";
}

// The advertising quotas are tried a year apart with the other rules of advertising.
TEST_F(Days, WhatWasDoneOnTheSameDayAYearAgoIsNotDoneToday) {
  StartAtLevel(2);
  item_slots::Current(Store().itemsConfig);
  const float rolledAt = Prefs().GetFloat(item_slots::ITEM_FREE_TIMESTAMP);
  MarkToday(supply_key::kFree);
  ASSERT_FALSE(DailyOfferElement::IsOfferActive(supply_key::kFree));

  World::Current().wallClock.Advance(kYear);
  ASSERT_EQ(DateTime::Now().DayOfYear(), Utils::ConvertFromUnixTime(rolledAt).DayOfYear());
  item_slots::Current(Store().itemsConfig);
  EXPECT_GT(Prefs().GetFloat(item_slots::ITEM_FREE_TIMESTAMP), rolledAt) << "the slots were not rolled";
  EXPECT_TRUE(DailyOfferElement::IsOfferActive(supply_key::kFree));
}

}  // namespace
}  // namespace tavora
