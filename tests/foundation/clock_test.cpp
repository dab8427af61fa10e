// Every timer of the game, across both changes of summer time, a clock set a year forward and back, and a stamp whose
// two readings disagree, met with the game closed, in the background and in play.
#include "foundation/core/clock.h"

#include <cstdlib>

#include "economy/ads/ads_controller.h"
#include "economy/ads/player_classify_controller.h"
#include "economy/offers/starter_offer.h"
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "economy/store/iap_pack_helper.h"
#include "foundation/core/tool_helper.h"
#include "progression/orders/daily_tasks_manager.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

constexpr double kYear = 365.0 * kSecondsPerDay;
/// What passes while the clock is changed, and the most that the game may add to it: a launch takes a few seconds.
constexpr int kPassing = 120, kSlack = 12;
/// Central European time, whose summer time begins on the last Sunday of March at 02:00 and ends on the last Sunday of
/// October at 03:00. A rule, so that the test needs no zone files.
constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";

/// Runs in a zone with summer time, on a virtual clock that follows it.
class ClockTest : public GameTest {
 protected:
  ClockTest() {
    if (const char* zone = std::getenv("TZ")) savedZone = zone;
    setenv("TZ", kZone, 1);
    tzset();
    options.game.clock = WallClock::InSystemZone(*DateTime::From(2027, 3, 27, 12));
  }
  ~ClockTest() override {
    savedZone ? setenv("TZ", savedZone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  std::optional<std::string> savedZone;
};

struct Timer {
  const char* name;
  Action start;
  std::function<double()> left;
  /// Gives the saved stamp a UTC reading a day off its local one; none for a timer that is not saved.
  Action damage;
};

Moment ADayOff(Moment stamp) { return {stamp.local, stamp.utc + kSecondsPerDay}; }

void DamagePref(const std::string& key) { Clock::WritePref(key, ADayOff(Clock::ReadPref(key))); }

std::vector<Timer> Timers() {
  const std::string starter = IAPPackHelper::GetTimeStampKey(product_id::kStarter1);
  return {
      {"energy",
       [] {
         Store().SetEnergy(40);
         Store().StartEnergyPeriod();
       },
       [] {
         return (Store().EnergyCap() - Store().Energy()) * DataController::ENERGY_COOLDOWN -
                Store().SecondsIntoEnergyPeriod();
       },
       [] { Store().GetGameData().EnergyTimeStamp = ADayOff(Store().GetGameData().EnergyTimeStamp); }},
      {"unlimited energy",
       [] {
         Store().SetUnlimitedEnergyDuration(0);
         Store().AddUnlimitedEnergy(2 * kSecondsPerHour / kSecondsPerMinute);
       },
       [] { return Store().UnlimitedEnergyDuration() - Store().CalculateTimePassUnlimitedEnergy(); },
       [] { Store().SetUnlimitedEnergyTimeStamp(ADayOff(Store().UnlimitedEnergyTimeStamp())); }},
      {"daily order", [] { DailyTasksManager::Instance().ResetDailyTask(); },
       [] { return DailyTasksManager::Instance().SecondsLeft(Store().GetGameData().ListCurrentDailyTasks.at(0)); },
       [] {
         Moment& assigned = Store().GetGameData().ListCurrentDailyTasks.at(0).Value;
         assigned = ADayOff(assigned);
       }},
      {"advertisement cooldown", [] { Ads().OnWatchAdsCompleted("Ad_Gem"); },
       [] { return Ads().GetAdsCooldownSecond("Ad_Gem"); },
       [] {
         Moment& viewed = Ads().GetAdsDataByName("Ad_Gem").adsTimeStamp;
         viewed = ADayOff(viewed);
       }},
      {"interstitial pacing", [] { Ads().interstitialTimeStamp = Clock::Now(); },
       [] {
         return PlayerClassifyController::Instance().GetAdsFullCondition().TimeCheck -
                Clock::Since(Ads().interstitialTimeStamp, "the last interstitial");
       },
       nullptr},
      {"starter offer",
       [starter] {
         Prefs().DeleteKey(starter);
         kStarterOffer.Begin();
       },
       [] { return SecondsBetween(Clock::Now(), kStarterOffer.End()); }, [starter] { DamagePref(starter); }},
      {"event pass", [] { EventPassController::SetPackLifeTimeAndTimeStamp(); },
       [] { return event_pass::SecondsLeft(); }, [] { DamagePref(EventPassController::EP_TIME_STAMP); }},
  };
}

/// Starts every timer, saves, lets `cross` change the clock, and checks what each timer lost.
void Expect(const std::vector<Timer>& timers, const std::function<void()>& cross, double leastLost, double mostLost,
            const std::string& how, bool damaged = false) {
  std::vector<double> before;
  for (const Timer& timer : timers) {
    timer.start();
    before.push_back(timer.left());
    if (damaged && timer.damage) timer.damage();
  }
  Store().SaveData(false);
  Ads().SaveAdsData();
  cross();
  for (size_t i = 0; i < timers.size(); ++i)
    EXPECT_THAT(before[i] - timers[i].left(), testing::AllOf(testing::Ge(leastLost), testing::Le(mostLost)))
        << timers[i].name << ", " << how << "; left " << timers[i].left() << " of " << before[i];
}

// A player's clock is not to be trusted: a jump costs at most the time it skipped, and a stamp from the future or a
// damaged one restarts its timer from now, never beyond its rule.
TEST_F(ClockTest, EveryTimerRunsOnRealTimeWhateverTheClockDoes) {
  SetTable("DailyTask",
           json::Dump(std::vector{DailyGameTask{
               .GameTask = {.TaskID = "91_1_1", .CompleteCondition = {{"9_1_3", "1"}}, .Rewards = {{"Coin", "7"}}},
               .ItemType = 1,
               .LevelUnlock = 1,
               .SetNo = 1,
               .TimeLimit = 2 * kSecondsPerHour}}));
  StartAtLevel(8);
  const std::vector<Timer> timers = Timers();
  const auto jumpTo = [&](DateTime local) { World::Current().wallClock = WallClock::InSystemZone(local); };
  struct Way {
    const char* name;
    bool keepsMemory;
    std::function<void(double seconds)> move;
  };
  const Way ways[] = {{"closed", false,
                       [&](double seconds) {
                         Quit();
                         options.game.clock.Advance(seconds);
                         StartGame();
                       }},
                      {"in the background", true,
                       [&](double seconds) {
                         driver->Pause();
                         World::Current().wallClock.Advance(seconds);
                         driver->Resume();
                         driver->Wait(1.1);
                       }},
                      {"in play", true, [&](double seconds) {
                         // The jump, then the time that passes playing.
                         World::Current().wallClock.Advance(seconds - kPassing);
                         driver->Wait(kPassing + 1.1);
                       }}};
  // Two minutes before each change; in autumn the first of the two 02:58, an hour after 01:58.
  const struct {
    const char* name;
    DateTime before;
    double thenAdvance;
  } changes[] = {{"spring", *DateTime::From(2027, 3, 28, 1, 58), 0},
                 {"autumn", *DateTime::From(2027, 10, 31, 1, 58), kSecondsPerHour}};
  const auto zoneOffset = [] { return Clock::Now().local - Clock::Now().utc; };
  for (const Way& way : ways) {
    std::vector<Timer> kept;
    for (const Timer& timer : timers)
      if (way.keepsMemory || timer.damage) kept.push_back(timer);
    for (const auto& change : changes) {
      jumpTo(change.before);
      World::Current().wallClock.Advance(change.thenAdvance);
      const double offsetBefore = zoneOffset();
      Expect(
          kept, [&] { way.move(kPassing); }, kPassing, kPassing + kSlack,
          fmt::format("{} across the {} change", way.name, change.name));
      ASSERT_NE(zoneOffset(), offsetBefore) << "the " << change.name << " change was not crossed";
    }
    // Stamped a year ahead, then met on the true date: each starts again from now.
    World::Current().wallClock.Advance(kYear);
    // A second either way: the pass's opening is kept in whole seconds.
    Expect(
        kept, [&] { way.move(-kYear + kPassing); }, -1, kPassing + kSlack, fmt::format("{}, a year back", way.name));
    Expect(
        kept, [&] { way.move(kPassing); }, -1, kPassing + kSlack, fmt::format("{}, a damaged stamp", way.name), true);
  }
}

// A stamp written a moment ago reads a little after now only by the rounding of its UTC reading: it is now, without a
// word. One that lies further ahead is taken as now with one warning that names it.
TEST_F(ClockTest, OnlyAStampTrulyAfterNowIsWarnedOf) {
  StartGame();
  Tracked listener;
  std::vector<std::string> warnings;
  World::Current().log.Listen(listener, [&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  const Moment now = Clock::Now();
  Moment rounded = now.Later(0.0005), ahead = now.Later(30);
  Clock::Believe(rounded, "rounded");
  Clock::Believe(ahead, "ahead");
  EXPECT_EQ(rounded, now);
  EXPECT_EQ(ahead, now);
  EXPECT_EQ(warnings, std::vector<std::string>{"ahead lies 30 s after now; it is taken as now"});
}

// Records and preferences from before the UTC readings were kept go by the local ones, as they did.
TEST_F(ClockTest, OlderFilesMeasureOnTheLocalClockAsBefore) {
  SetTable("DailyTask", json::Dump(std::vector{DailyGameTask{.GameTask = {.TaskID = "91_1_1"},
                                                             .ItemType = 1,
                                                             .LevelUnlock = 1,
                                                             .SetNo = 1,
                                                             .TimeLimit = 2 * kSecondsPerHour}}));
  StartAtLevel(8);
  std::vector<Timer> saved;
  for (const Timer& timer : Timers())
    if (timer.damage) saved.push_back(timer);
  const auto dropUtc = [](Moment& stamp) { stamp.utc = 0; };
  Expect(
      saved,
      [&] {
        dropUtc(Store().GetGameData().EnergyTimeStamp);
        dropUtc(Store().GetGameData().unlimitedEnergyTimeStamp);
        dropUtc(Store().GetGameData().ListCurrentDailyTasks.at(0).Value);
        dropUtc(Ads().GetAdsDataByName("Ad_Gem").adsTimeStamp);
        for (const std::string& key :
             {IAPPackHelper::GetTimeStampKey(product_id::kStarter1), std::string(EventPassController::EP_TIME_STAMP)})
          Prefs().DeleteKey(key + kUtcTwinSuffix);
        Store().SaveData(false);
        Ads().SaveAdsData();
        Restart(kPassing);
      },
      // A stamp of the preferences without its UTC reading is rounded to 64 s.
      kPassing - 64, kPassing + 64 + kSlack, "an older file");
}

}  // namespace
}  // namespace tavora
