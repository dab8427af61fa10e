/*
 * Plays the analytics client against a test server and checks what arrives there: events in
 * batches, session reports and measured durations. Events gather in a queue until a batch fills,
 * or a pause or quit sends the rest, and they wait for the login before leaving. The server
 * outlives a Quit or Kill of the game, so a test can start the game again and compare everything
 * received with what was logged. LogIn gives a logged-in game, while StartCore leaves the login to
 * a later Core().Init().
 */
#include <chrono>

#include "sdk/analytics/timers.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/core/constants.h"
#include "sdk/sdk_fixture.h"
#include "sdk/wire/message_pack.h"
#include "sdk/wire/ticks.h"

namespace tavora::vek {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Clock = std::chrono::steady_clock;

class AnalyticsTest : public SdkTest {
 protected:
  // The number goes on across calls and launches, so each event differs from the others. Events
  // 49, 99, 149 and so on are funnel_log, which mixes some that skip the wait for a full batch
  // into the stream.
  void LogNumbered(int count) {
    for (int i = 0; i < count; ++i, ++logged)
      VekAnalytics::LogEvent(logged % 50 == 49 ? "funnel_log" : "n", {{"i", logged}});
  }
  // Covers all batches the server holds, including those of earlier launches. Tests compare the
  // sizes without order, because the two kinds of events are sent separately.
  std::vector<size_t> BatchSizes() const {
    std::vector<size_t> sizes;
    for (const EventBatch& batch : server.Batches()) sizes.push_back(batch.size());
    return sizes;
  }
  // A pause of no length makes the client send a batch that is not full, and Settle lets the
  // sending finish.
  void Drain() {
    driver->Away(0);
    Settle();
  }
  std::vector<std::string> SessionReports() const {
    std::vector<std::string> reports;
    for (const auto& request : server.Requests(kSessionTimePath))
      reports.push_back(request.Query("duration") + " " + request.Query("isFirstSessionTime"));
    return reports;
  }

  // Counts only what LogNumbered sends; events logged directly must be added by the test itself.
  int logged = 0;
};

// Of the 25 numbered events two batches of 10 fill up and 5 stay behind, while the funnel event
// travels alone as the batch of 1. The pause then sends the 5, and the quit sends the last 4.
TEST_F(AnalyticsTest, EventsWaitForTheLoginAFullBatchAPauseOrTheQuit) {
  StartCore();
  LogNumbered(25);
  VekAnalytics::FunnelLog("f", 1, "a", "", "", "");
  Settle();
  EXPECT_TRUE(server.Requests("/").empty());
  Core().Init();
  Settle();
  EXPECT_THAT(BatchSizes(), UnorderedElementsAre(1, 10, 10));
  Drain();
  EXPECT_THAT(BatchSizes(), UnorderedElementsAre(1, 10, 10, 5));
  // A window closed on the desktop quits without a pause.
  LogNumbered(4);
  Settle();
  Quit();
  EXPECT_THAT(BatchSizes(), UnorderedElementsAre(1, 10, 10, 5, 4));
}

TEST_F(AnalyticsTest, EveryEventArrivesOnceThroughFailuresAndARestartAndNoTokenIsLogged) {
  StartCore();
  // Shared with the listener, so the text stays valid for whichever of the two lives longer.
  const auto log = std::make_shared<std::string>();
  World::Current().log.printFrom = LogLevel::Error;
  World::Current().log.Listen(Core(), [log](LogLevel, const std::string& line) { *log += line + "\n"; });
  Core().logRuntime = true;
  // Shorter than the 1.2 seconds that the server sleeps below, so the client gives up on a request
  // that the server still accepts and must send the same events again.
  Core().requestTimeOut = 1;
  Core().Init();
  const auto play = [this](int seconds) {
    for (int second = 0; second < seconds; ++second) {
      LogNumbered(3);
      driver->Wait(1);
    }
  };
  // In turn: refused, arrived too late to be waited for, maintenance, and accepted.
  server.Intercept([count = 0](const backend::Request& request) mutable -> std::optional<backend::Reply> {
    // Only batches are counted and disturbed, so logins get their normal answers.
    if (request.Path() != kBatchPath) return std::nullopt;
    if (++count % 4 == 1) return backend::Reply{500};
    if (count % 4 == 2) std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    if (count % 4 == 3) return backend::Reply{600, R"({"Message":"Back soon"})"};
    return std::nullopt;
  });
  play(40);
  server.GoAway();
  play(10);
  EXPECT_GT(server.Counted("n"), 0);
  driver->TakeErrors();
  Quit();
  server.Restart();
  StartCore();
  Core().Init();
  play(10);
  server.Intercept(nullptr);
  // Gives the waits between repeated tries time to run out before the rest is drained.
  driver->Wait(40);
  Drain();

  // Sixty seconds of play at 3 events each make 180, of which numbers 49, 99 and 149 are
  // funnel_log, hence the sum of both names.
  EXPECT_EQ(server.Counted("n") + server.Counted("funnel_log"), logged);
  // Distinct ids, so that a lost event cannot be made up for by one that arrived twice.
  std::set<std::string> ids;
  for (const EventBatch& batch : server.Batches())
    for (const EventItem& event : batch) ids.insert(event.eventId);
  EXPECT_EQ(std::ssize(ids), logged);
  // Shows that the log was really captured; without it the search for tokens below could pass on
  // an empty text.
  EXPECT_THAT(*log, testing::HasSubstr("Login succeeded"));
  // The first seven characters of the header precede the token and are cut off, so that the token
  // is found wherever it might be printed.
  for (const auto& request : server.Requests(kBatchPath))
    ASSERT_EQ(log->find(request.Header("authorization").substr(7)), log->npos);
  driver->TakeErrors();
}

// Counted from the first failure, the tries of the first minute come no earlier than 0, 0.5, 1.5,
// 3.5, 7.5, 15.5 and 31.5 seconds, and the next at 63.5, which gives the bound of 7.
TEST_F(AnalyticsTest, AFailingServerCostsAFewRequestsAMinuteAndGetsEverythingOnceBack) {
  for (const Platform platform : {Platform::Desktop, Platform::WebPlayer}) {
    LogIn(platform);
    // The server keeps its counts from the platform tried before, so only the difference belongs
    // to this one.
    const std::int64_t countedBefore = server.Counted("n") + server.Counted("funnel_log");
    server.Answer(kBatchPath, {500});
    const auto requestsIn = [&](int seconds) {
      const size_t start = server.Requests(kBatchPath).size();
      for (int second = 0; second < seconds; ++second) {
        LogNumbered(1);
        driver->Wait(1);
      }
      return server.Requests(kBatchPath).size() - start;
    };
    // Waits of at least 0.5, 1, 2, 4, 8, 16 and 32 seconds, then up to five minutes.
    EXPECT_LE(requestsIn(60), 7u) << static_cast<int>(platform);
    // Not measured: these ten minutes let the waits grow to their longest before the next ten are
    // counted.
    requestsIn(600);
    EXPECT_LE(requestsIn(600), 5u) << static_cast<int>(platform);
    server.Intercept(nullptr);
    // As long as the longest wait, so a try falls within it however late the last failure was.
    driver->Wait(300);
    Quit();
    EXPECT_EQ(server.Counted("n") + server.Counted("funnel_log") - countedBefore, logged) << static_cast<int>(platform);
    // Starts the next platform's count at zero, to match the difference taken from countedBefore.
    logged = 0;
  }
}

TEST_F(AnalyticsTest, AKilledGameLosesOnlyTheEventsThatNoBatchHadFilled) {
  StartCore();
  LogNumbered(25);
  Settle();
  LogNumbered(4);
  Settle();
  Kill();
  StartCore();
  Core().Init();
  Settle();
  Drain();
  EXPECT_EQ(server.Counted("n"), 25);
}

TEST_F(AnalyticsTest, QueuesThatAnEarlierVersionKeptWholeArriveAndMoveToPages) {
  EventBatch batch(12, EventItem{"n"});
  // The batch was filled with copies of one event, so each copy needs an id of its own to count as
  // a separate event.
  for (size_t i = 0; i < batch.size(); ++i) batch[i].eventId = fmt::format("old-{}", i);
  std::filesystem::create_directories(DataPath());
  Disk().Write(DataPath() / "vek_event_queues.dat",
               PackMessage(StoredEventQueues{.sendNow = {EventItem{"funnel_log", {}, "old-now"}}, .batch = batch}));
  // This launch has no login, so it can only take over the old file, not send it. The kill and
  // second launch then prove that the events were kept in their new place.
  StartCore();
  Settle();
  EXPECT_FALSE(std::filesystem::exists(DataPath() / "vek_event_queues.dat"));
  Kill();
  LogIn();
  Drain();
  EXPECT_EQ(server.Counted("n"), 12);
  EXPECT_EQ(server.Counted("funnel_log"), 1);
}

TEST_F(AnalyticsTest, ASilentServerDelaysNeitherFramesNorQuitting) {
  const RawServer silent(std::nullopt);
  // The login needs a server that answers, so the domains are pointed at the silent one only
  // afterwards.
  LogIn();
  Domains().domainAnalytic = Domains().domainSessionTime = Domains().domainVek = silent.Url();
  const auto start = Clock::now();
  for (int frame = 0; frame < 120; ++frame) {
    LogNumbered(1);
    World::Current().Step(Driver::kFrameSeconds);
  }
  driver->Pause();
  driver->Resume();
  // One frame that waited for an answer would take a request's whole time limit.
  const auto played = Clock::now();
  EXPECT_LT(played - start, std::chrono::seconds(3));
  Quit();
  EXPECT_LT(Clock::now() - played, std::chrono::seconds(2));
}

// The refused funnel event goes out again together with the second one, as a batch of 2. Of the 13
// numbered events 10 fill a batch, and the other 3 stay unsent even after Drain.
TEST_F(AnalyticsTest, TheWebPlayerSendsFromFramesAndNeverDrains) {
  LogIn(Platform::WebPlayer);
  EXPECT_EQ(LoginInfo("app").os, 3);
  EXPECT_EQ(LoginInfo("app").pkName, "");
  EXPECT_EQ(server.Requests(kLoginPath).at(0).Header("packagename"), "");
  int errors = 0;  // Only the frame-driven sender reports a 500.
  Core().Events().OnApiError.Subscribe(Core(), [&](auto&&...) { ++errors; });
  server.Answer(kBatchPath, {500});
  VekAnalytics::LogEvent("funnel_log");
  Settle();
  EXPECT_EQ(errors, 1);
  server.Intercept(nullptr);
  VekAnalytics::LogEvent("funnel_log");
  LogNumbered(13);
  driver->Wait(1);
  Drain();
  EXPECT_THAT(BatchSizes(), UnorderedElementsAre(2, 10));
}

TEST_F(AnalyticsTest, BothPlatformsSendWhatWaitsInBatchesOfTheSameSizes) {
  for (const Platform platform : {Platform::Desktop, Platform::WebPlayer}) {
    StartCore(platform);
    // The server still holds the batches of the platform tried before; this many are cut from the
    // front of the sizes below.
    const size_t before = server.Batches().size();
    // Events that skip the wait are not split into tens: all 25 leave as one batch, while the 20
    // others make two.
    for (int i = 0; i < 25; ++i) VekAnalytics::LogEvent("funnel_log");
    for (int i = 0; i < 20; ++i) VekAnalytics::LogEvent("n");
    Core().Init();
    driver->Wait(1);
    std::vector<size_t> sizes = BatchSizes();
    sizes.erase(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_THAT(sizes, UnorderedElementsAre(25, 10, 10)) << static_cast<int>(platform);
    Kill();
  }
}

TEST_F(AnalyticsTest, TypedEventsCarryTheirParametersAndDurations) {
  LogIn();
  // More than the test logs, so no batch fills and everything arrives with the Drain.
  Constants::Current().LogBatchSize = 100;
  Constants::Current().DelaySendTimePlay = 6;
  VekAnalytics::LevelLog("1", LevelTrackingStatus::start, "g", "u", "s");
  VekAnalytics::LevelLogForMiniGame("m", "2", LevelTrackingStatus::start, "g", "u", "s", "1");
  VekAnalytics::TaskQuestLog("1", "t", 0, TaskQuestStatus::start, "g", "u", "s");
  driver->Wait(7);
  VekAnalytics::LevelLog("1", LevelTrackingStatus::win, "g", "u", "s");
  VekAnalytics::LevelLogForMiniGame("m", "2", LevelTrackingStatus::quit, "g", "u", "s", "1");
  // The first end uses up the task's timer, so the second reports a duration of 0 instead of 7.
  for (int i = 0; i < 2; ++i) VekAnalytics::TaskQuestLog("1", "t", 0, TaskQuestStatus::done, "g", "u", "s");
  VekAnalytics::AdImpressionLog("1", AdPlatform::GoogleMobileAds, "n", "t", 0.5, "g", "u", "s");
  VekAnalytics::AdsLog("1", AdType::videoReward, "w", "g", "u", AdActionType::click, "s");
  // Values under the same key are added up, so a arrives as 1 + 3 = 4, and the entry with the
  // empty key is left out with an error.
  VekAnalytics::CounterLog({{"a", 1}, {"b", 2}, {"", 9}, {"a", 3}}, "c", "g", "s", "u", "1");
  ExpectError("Parameter name is null or empty!!");
  VekAnalytics::TaskQuestLog("1", " ", 0, TaskQuestStatus::start, "g", "u", "s");
  ExpectError("taskName is null or empty!!");
  Drain();

  // Shortens the three parameters that the typed events share to a star. Index 1 picks the second
  // event of a name, which here is the one that ends what the first began.
  const auto event = [&](const char* name, size_t index = 0) {
    return ReplaceAll(Describe(server.Events(name).at(index)), "group=g subGroup=s userType=u", "*");
  };
  EXPECT_EQ(event("level_log", 1), "currentLevel=1 levelStatus=win duration=7 *");
  EXPECT_EQ(event("level_log_for_mini_game", 1), "gameName=m mainLevel=1 levelName=2 levelStatus=quit duration=7 *");
  EXPECT_EQ(event("task_quest_log", 1), "targetLevel=1 taskName=t taskPriority=0 status=done duration=7 *");
  EXPECT_THAT(event("task_quest_log", 2), testing::HasSubstr("duration=0"));
  EXPECT_EQ(event("ad_impression_log"), "targetLevel=1 adPlatform=GoogleMobileAds adSource=n adType=t value=0.5 *");
  EXPECT_EQ(event("ads_log"), "targetLevel=1 adType=2 adWhere=w * actionType=2");
  EXPECT_EQ(event("counter_log"), "counterType=c * mainLevel=1 a=4 b=2");
  EXPECT_EQ(event("time_play_realtime_log"), "duration=6");
  // The server's clock is two hours ahead of the device's.
  const EventItem first = server.Events("level_log").at(0);
  EXPECT_EQ(FromTicks(std::stoll(first.parameters[0].value)).ToString(), "2026-03-05T12:00:00");
  EXPECT_EQ(first.parameters[1], Parameter("sdkVersion", "1.2.1.1"));
}

// Time away counts only for an advertisement: the 1000 seconds are dropped, but the 25 join the 2
// played afterwards as 27. The total is 5 + 3 + 25 + 2 = 35.
TEST_F(AnalyticsTest, SessionsAreReportedOnPauseAndQuitAndAdvertisementsCount) {
  LogIn();
  driver->Wait(5);
  driver->Away(1000);
  driver->Wait(3);
  Core().MarkAdPause();
  driver->Away(25);
  driver->Wait(2);
  EXPECT_EQ(Core().GetTotalTimePlay(), 35);
  Quit();
  EXPECT_THAT(SessionReports(), ElementsAre("5 True", "3 False", "27 False"));
}

TEST_F(AnalyticsTest, AnAdvertisementThatDoesNotPauseLeavesTheNextPauseOrdinary) {
  LogIn();
  driver->Wait(5);
  Core().MarkAdPause();
  driver->Wait(3);
  // A resume without a pause before it clears the advertisement mark. Otherwise the 20 seconds
  // away below would count as play; as it is, the report is 5 + 3 + 2 = 10.
  Core().OnApplicationResume();
  driver->Wait(2);
  driver->Away(20);
  driver->Wait(1);
  Quit();
  EXPECT_THAT(SessionReports(), ElementsAre("10 True", "1 False"));
}

TEST_F(AnalyticsTest, TheFirstSessionIsTheFirstReportThatLeavesAndItIsSpentOnlyOnceItArrives) {
  StartCore();
  driver->Wait(3);
  Quit();
  // Nobody has logged in, so the 3 seconds are kept and become the first report of the next
  // launch.
  EXPECT_THAT(SessionReports(), ElementsAre());
  server.FailFirst(kSessionTimePath, 2, {500});
  LogIn();
  driver->Wait(2);
  driver->Away(10);
  driver->Wait(60);
  driver->Away(10);
  driver->Wait(1);
  driver->Away(10);
  // Two refusals make the first report leave three times, still marked as first. Only later
  // sessions say False.
  EXPECT_THAT(SessionReports(), ElementsAre("3 True", "3 True", "3 True", "2 False", "60 False", "1 False"));
  // 3 + 2 + 60 + 1: the repeated report is counted once.
  EXPECT_EQ(server.Player().secondsPlayed, 66);
}

// Neither the second start nor the relaunch resets the timer, so the win reports 4 + 3 + 2 = 9
// seconds.
TEST_F(AnalyticsTest, ALevelIsTimedFromItsFirstStartAcrossOrdersAndLaunches) {
  const auto log = [](LevelTrackingStatus status) { VekAnalytics::LevelLog("3", status, "g", "u", "s"); };
  LogIn();
  log(LevelTrackingStatus::start);
  driver->Wait(4);
  log(LevelTrackingStatus::start);  // as the re-check after a finished order does
  driver->Wait(3);
  Quit();
  LogIn();
  log(LevelTrackingStatus::start);
  driver->Wait(2);
  log(LevelTrackingStatus::win);
  Drain();
  EXPECT_THAT(Describe(server.Events("level_log").back()),
              testing::StartsWith("currentLevel=3 levelStatus=win duration=9"));
}

// On the device's own clock, in a zone with summer time written out so that no zone files are needed. Both seasons
// are tried, so one of them differs from today's.
TEST_F(AnalyticsTest, ANotificationIsDatedInUtcByTheOffsetOfItsOwnSeason) {
  const char* saved = std::getenv("TZ");
  // Copied, because the text that getenv points to may change once setenv is called.
  const std::string before = saved ? saved : "";
  // In this notation -1 means one hour ahead of UTC. Summer time adds another hour from the last
  // Sunday of March to the last Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  LogIn();
  World::Current().wallClock = WallClock();
  // Local time and the UTC expected for it: one hour less in January, two in July. The third falls
  // just after the clocks jump from 2 to 3 on 29 March, so it already takes two hours off.
  const std::pair<const char*, const char*> cases[] = {{"2026-01-15T12:00:00", "2026-01-15T11:00:00"},
                                                       {"2026-07-15T12:00:00", "2026-07-15T10:00:00"},
                                                       {"2026-03-29T03:30:00", "2026-03-29T01:30:00"}};
  for (const auto& row : cases) VekAnalytics::NotificationLocalClickLog("c", "1", "", "", DateTime::Parse(row.first));
  Drain();
  // The zone is put back before the results are read, since the at() calls below may throw and
  // would leave it changed for later tests.
  saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
  tzset();
  std::vector<std::string> pushed;
  for (const EventItem& click : server.Events("notification_local_click"))
    pushed.push_back(FromTicks(std::stoll(click.parameters.at(6).value)).ToString());
  EXPECT_THAT(pushed, UnorderedElementsAre(cases[0].second, cases[1].second, cases[2].second));
}

TEST_F(AnalyticsTest, AClockSetBackDuringAnAdvertisementTakesNoPlayTimeAway) {
  LogIn();
  driver->Wait(5);
  const int before = Core().GetTotalTimePlay();
  Core().MarkAdPause();
  driver->Pause();
  // Measured by this clock, the advertisement would last about minus 3600 seconds, which must not
  // be added to the total.
  World::Current().wallClock = WallClock(DateTime::UtcNow().AddSeconds(-3600));
  driver->Resume();
  Core().OnApplicationResume();
  EXPECT_EQ(Core().GetTotalTimePlay(), before);
}

TEST_F(AnalyticsTest, SavedTimersRunOnAfterALaunchAndDamagedOnesStartAgain) {
  StartCore();
  VekTaskQuestDuration::StartTask("a");
  VekLevelDuration::StartLevel("1");
  VekLevelDuration::StartLevel("2");
  driver->Wait(4);
  Quit();
  // Runs before the launch reads its saved values, so only the total is damaged and the two timers
  // stay readable.
  options.beforeBoot = [] { Prefs().SetString("VekTotalTimePlay", "{"); };
  StartCore();
  ExpectError("VekDuration From Cache: ");
  driver->Wait(2);
  EXPECT_EQ(VekTaskQuestDuration::GetTaskDuration("a"), 6);
  // Starting level 2 replaced the timer of level 1, so ending level 1 yields 0, while level 2 and
  // the task have run 4 + 2 = 6 seconds.
  EXPECT_EQ(VekLevelDuration::EndLevel("1"), 0);
  EXPECT_EQ(VekLevelDuration::EndLevel("2"), 6);
  // The unreadable total starts from zero, leaving only the 2 seconds since this launch.
  EXPECT_EQ(Core().GetTotalTimePlay(), 2);
}

}  // namespace
}  // namespace tavora::vek
