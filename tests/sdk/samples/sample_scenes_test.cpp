/*
 * Works through the sample scenes by tapping their buttons, typing into fields and pressing keys,
 * then checks the visible text, the log and what reached the back-end. Server replies are set
 * before a scene opens, because scenes start their requests while opening. Several tests move
 * between scenes to see that nothing from a scene that has gone still reacts, while objects meant
 * to outlive it exist only once.
 */
#include "platform/notifications.h"
#include "sdk/ads/vek_ad_manager.h"
#include "sdk/samples/samples_fixture.h"

namespace tavora::vek {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

TEST_F(SamplesTest, TheMainSceneLogsInWhateverTheUpdateCheckSays) {
  // 1 stands for a forced update and 0 for an optional one, while another number such as 2 shows
  // no text. A failed check shows the server's message.
  const std::pair<backend::Reply, std::string> cases[] = {
      {{.body = ""}, "Nothing Update"},
      {{.body = R"({"forceUpdate":1,"message":"m"})"}, "Force: m"},
      {{.body = R"({"forceUpdate":0,"message":"m"})"}, "Not Force: m"},
      {{.body = R"({"forceUpdate":2,"message":"m"})"}, ""},
      {{500, R"({"Message":"down"})"}, "Get Update Error: down"}};
  for (const auto& [reply, message] : cases) {
    server.Answer("/api/app/getUpdate", reply);
    Open(kMainSampleScene);
    EXPECT_EQ(Scenes().Active().Find("txtUpdateMessage")->Get<Text>()->GetText(), message);
    // The login has to succeed in every case, even when the update check fails.
    EXPECT_EQ(driver->TextOf("txtLoginStatus"), "Vek Logged");
    EXPECT_THAT(driver->TextOf("txtIAPRevenue"), StartsWith("{"));
  }
  Shot("sample_main");
  // Comes from the last case, the only one that answers with 500.
  ExpectError("/api/app/getUpdate - 500");
}

TEST_F(SamplesTest, TheMainSceneLeadsToEachSampleAndBackWithoutLeavingAnythingBehind) {
  Open(kMainSampleScene);
  // The advertisement scene is visited first and last, since a second visit is what could create a
  // second controller.
  const std::pair<const char*, const char*> doors[] = {
      {"btnAdsInhouse", kSampleAdsScene},       {"btnLeaderboard", kLeaderBoardScene},
      {"btnNotification", kNotificationScene},  {"btnApiTourScene", kApiTourScene},
      {"btnDurationScene", kDurationScene},     {"btnEventBatchScene", kEventBatchScene},
      {"btnDeviceInfoScene", kDeviceInfoScene}, {"btnAdsInhouse", kSampleAdsScene}};
  for (const auto& [button, scene] : doors) {
    Tap(button);
    EXPECT_EQ(Scenes().Active().name, scene);
    Tap("btnBack");
  }
  EXPECT_EQ(FindAllInScenes<CustomAdsController>().size(), 1u);
  EXPECT_TRUE(CustomAdsController::Instance().IsInterstitialReady());
  // Each scene that still listened after being left would send its own request at the next login,
  // so the count may rise by one only.
  const size_t asked = Count("/api/user/properties");
  Core().Init();
  driver->Wait(0.2);
  EXPECT_EQ(Count("/api/user/properties"), asked + 1);

  // Replies that arrive after their scene has gone are dropped.
  for (const char* scene : {kMainSampleScene, kLeaderBoardScene, kMainSampleScene, kDeviceInfoScene}) {
    Scenes().Load(scene);
    // One frame is too short for the replies to arrive, so they come in while a later scene is
    // open. The wait after the loop lets the last of them arrive too.
    driver->Frame();
  }
  driver->Wait(0.2);
}

TEST_F(SamplesTest, TheLeaderboardLoadsAfterTheLoginAndSendsWholeNumbersOnly) {
  Open(kLeaderBoardScene);
  EXPECT_EQ(Count("/api/leaderboard/global"), 1u);
  Tap("inputScore");
  driver->Type("1500");
  Tap("btnUpdateScore");
  const std::string rows = driver->TextOf("txtLeaderboard");
  EXPECT_THAT(rows, HasSubstr("player-1 - 1500\n"));
  Shot("sample_leaderboard");
  Tap("btnReload");
  // Reloading has to give the same rows, so the score was stored by the server and not just drawn.
  EXPECT_EQ(driver->TextOf("txtLeaderboard"), rows);

  Tap("inputScore");
  driver->Type(".5");
  Tap("btnUpdateScore");
  ExpectError("not a whole number");
  // Still one, from the first score: the bad input is turned down before a request is made.
  EXPECT_EQ(Count("/api/leaderboard/update"), 1u);
}

TEST_F(SamplesTest, ATappedNotificationIsReportedByTheMainScene) {
  Open(kMainSampleScene);
  EXPECT_EQ(driver->TextOf("txtLog"), "GetLastNotificationIntent = null");
  Tap("btnNotification");
  EXPECT_EQ(driver->TextOf("txtId"), "1");
  // The banner must not be there after 9 seconds but has to be by 10.5, so its delay lies between
  // the two.
  driver->Wait(9);
  EXPECT_FALSE(driver->Find("NotificationBanner"));
  driver->Wait(1.5);
  Shot("sample_notification");
  // The tap happens in the notification scene, and the main scene reads it when it opens again.
  Tap("NotificationBanner");
  Tap("btnBack");
  EXPECT_THAT(driver->TextOf("txtLog"), StartsWith("Channel: demo_notification - NotificationId: 1 - 2026-03-05"));
  // Events reach the server later than the tap, so this waits for them. The size is then asserted
  // before the first one is read.
  ASSERT_TRUE(driver->WaitUntil([&] { return !server.Events("notification_local_click").empty(); }));
  const auto clicks = server.Events("notification_local_click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_THAT(Describe(clicks[0]),
              StartsWith("channelId=demo_notification notificationId=1 data=Intent data title=Test notification"));
}

TEST_F(SamplesTest, AFailedNotificationLookupIsShown) {
  // A notification service whose lookup throws, to see that the main scene shows the error text
  // and does not fail itself.
  struct Broken : StandInNotifications {
    Broken() : StandInNotifications({}) {}
    std::optional<Notification> LastOpened() const override { throw std::runtime_error("no intent service"); }
  };
  Launch();
  // Has to come after the launch, which sets up the services, and before the scene loads, which is
  // when the lookup is made.
  World::Current().Provide<Notifications, Broken>();
  Scenes().Load(kMainSampleScene);
  driver->Wait(0.3);
  ExpectError("no intent service");
  EXPECT_EQ(driver->TextOf("txtLog"), "no intent service");
}

TEST_F(SamplesTest, TheWholeTourRunsWithoutARequestError) {
  Open(kApiTourScene);
  // Turns each reported request error into a test failure that names its address and code.
  VekCoreBase::Events().OnApiError.Subscribe(Core(), [](const std::string& url, std::int64_t code, const std::string&) {
    ADD_FAILURE() << url << " " << code;
  });
  Tap("btnSample");
  driver->Wait(1);
  Shot("sample_tour");
  EXPECT_THAT(TakeLog(), IsSupersetOf<testing::Matcher<std::string>>(
                             {StartsWith("User Properties: {"), "Time: 2026-03-05T12:00:00",
                              StartsWith("Gift code result: \n{"), "Active TriggerPoint level7 success",
                              StartsWith("Mail Count: "), StartsWith("Mail Reward: "), StartsWith("Read mail '"),
                              "Submit Email success", "Inivte Count: 0", "Update Score Leaderboard Success",
                              StartsWith("Event Leaderboard Season: {"), "Update Score Leaderboard Season Success"}));
  // Levels, mini-game levels, tasks, resources, advertisements, the funnel and the counters.
  constexpr size_t kTourEvents = 12 + 60 + 6 + 6 + 4 + 6 + 1;
  // Adds up the events of all batches, since how they are split does not matter. The tour has to
  // produce at least 95.
  const auto events = [&] {
    size_t count = 0;
    for (const EventBatch& batch : server.Batches()) count += batch.size();
    return count;
  };
  driver->Pause();
  driver->Resume();
  EXPECT_TRUE(driver->WaitUntil([&] { return events() >= kTourEvents; }));

  // The second time the code is spent, and the mail that asked for an address has one.
  Tap("btnSample");
  ExpectError("already used");
  // Two tours have run, but the address was sent only in the first.
  EXPECT_EQ(Count("/api/mail/processInput"), 1u);
}

TEST_F(SamplesTest, TheToursKeysPlayBothKindsOfEventToTheirClaim) {
  Open(kApiTourScene);
  driver->Key("Escape");
  driver->Key("S");
  // The log is expected to show whole seconds, so 21.2 becomes "Duration: 21".
  driver->Wait(21.2);
  driver->Key("E");
  Tap("KeyEscape");
  Tap("KeyBackspace");
  EXPECT_THAT(server.Requests("/api/sdk/ranking/updatescore").at(0).body, HasSubstr(R"("score":701)"));
  EXPECT_THAT(TakeLog(), IsSupersetOf<testing::Matcher<std::string>>({"Duration: 21", StartsWith("Event Progress {"),
                                                                      HasSubstr(R"("score":250,"isSelf":true)")}));

  // Moves the server on by one day, after which the rewards can be claimed. Two successes are
  // expected, for the two kinds of event.
  server.secondsPassed = kSecondsPerDay;
  Tap("KeyReturn");
  EXPECT_THAT(TakeLog(), Contains("Claim reward succeeded").Times(2));
  driver->Wait(3);
  EXPECT_THAT(TakeLog(), Contains("Claim reward failed").Times(2));
}

TEST_F(SamplesTest, TheTestBenchesAnswerTheirKeysAndButtons) {
  Open(kDurationScene);
  driver->Key("S");
  driver->Wait(3.2);
  driver->Key("C");
  driver->Key("E");
  // Each matcher needs a log line of its own, so two "Done Quest" lines must exist and at least
  // one has to read exactly 3s, the whole part of 3.2 seconds.
  EXPECT_THAT(TakeLog(), IsSupersetOf<testing::Matcher<std::string>>(
                             {"Start Quest: quest_1", "Done Quest: quest_1 - 3s", StartsWith("Done Quest: quest_1")}));
  Prefs().SetInt("left over", 1);
  Quit();

  Open(kEventBatchScene);
  // The key written before the quit is gone, so opening this scene clears the preferences. It also
  // does not log in until its button is tapped.
  EXPECT_FALSE(Prefs().HasKey("left over") || Core().IsLoggedIn());
  Shot("sample_batch");
  // Taken before the login, so the wait below needs at least one batch that is sent after this
  // point.
  const size_t batches = server.Batches().size();
  Tap("btnLogin");
  for (int i = 0; i < 5; ++i) Tap("btnSendEvent");
  EXPECT_TRUE(driver->WaitUntil([&] { return server.Batches().size() > batches; }));

  Open(kDeviceInfoScene);
  EXPECT_THAT(TakeLog(), Contains("deviceUniqueIdentifier: " + Device().uniqueId));
}

}  // namespace
}  // namespace tavora::vek
