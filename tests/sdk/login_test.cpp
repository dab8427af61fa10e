/*
 * Follows the core object from waking through login and configuration to the reports sent
 * afterwards. The server is told what to answer, time is moved by the driver, and the tests count
 * requests or read the core's state. Most of the weight is on retries: growing waits, a limit on
 * tries, and a late configuration replacing the default.
 */
#include "platform/java_bridge.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/apps/vek_user.h"
#include "sdk/sdk_fixture.h"
#include "sdk/wire/message_pack.h"
#include "sdk/wire/ticks.h"

namespace tavora::vek {
namespace {

using testing::ElementsAre;

class LoginTest : public SdkTest {
 protected:
  // Queues the reply, asks, and only then turns the network on, so a caller that cut it beforehand
  // gets the answer late. "no answer" comes back if the callback did not run, and the last
  // configuration wins if it ran more than once.
  ConfigResponse Fetch(std::string reply) {
    server.Answer("/api/config", {.body = std::move(reply)});
    ConfigResponse received{.data = "no answer"};
    Core().GetConfig([&](const ConfigResponse& config) { received = config; }, "a b&c");
    Device().networkReachable = true;
    driver->Wait(2.1);
    return received;
  }
  size_t Logins() const { return server.Requests(kLoginPath).size(); }
};

TEST_F(LoginTest, EveryFailureIsTriedAgainAfterAGrowingWait) {
  StartCore();
  // A 200 whose body yields no login is retried just like an error status.
  const backend::Reply failures[] = {{502}, {500},         {600, R"({"Message":"Back soon"})"},
                                     {401}, {200, "\x90"}, {200, "\xc0"}};
  for (const backend::Reply& reply : failures) {
    const size_t before = Logins();
    server.Answer(kLoginPath, reply);
    Core().Init();
    // Waits of 0.5 to 1, 1 to 2, 2 to 4 seconds and so on.
    driver->Wait(60);
    // With the shortest waits, tries fall at 0, 0.5, 1.5, 3.5, 7.5, 15.5 and 31.5 seconds, which
    // makes seven; with the longest, at 0, 1, 3, 7, 15 and 31, which makes six. The next would
    // come after the minute in both cases.
    EXPECT_THAT(Logins() - before, testing::AllOf(testing::Ge(6u), testing::Le(7u))) << reply.status;
    EXPECT_FALSE(Core().IsLoggedIn());
  }
  server.Intercept(nullptr);
  // A seventh wait lasts at most 64 seconds, so a try is sure to fall due in this time.
  driver->Wait(64);
  EXPECT_TRUE(Core().IsLoggedIn());
}

TEST_F(LoginTest, ABudgetSetOnTheObjectEndsTheTries) {
  StartCore();
  // The first try counts towards the budget, so 3 means three requests in all.
  Core().loginRetry = 3;
  server.Answer(kLoginPath, {500});
  Core().Init();
  driver->Wait(60);
  EXPECT_EQ(Logins(), 3u);
}

TEST_F(LoginTest, AReplyTimeThatCannotBeTheServersClockIsIgnoredOnce) {
  const auto replyAt = [](double secondsAhead) {
    return PackMessage(
        LoginResponse{.accessToken = "tk", .utcTime = ToTicks(DateTime::UtcNow().AddSeconds(secondsAhead))});
  };
  // Each reply is paired with the offset expected of the server clock. Without a usable time, or
  // with one 25 hours off, the offset stays 0; one hour behind is believed. Replies are built when
  // their turn comes, so their times are fresh.
  const std::pair<std::function<std::string()>, double> cases[] = {
      {[] { return std::string("\x91\xa2tk"); }, 0},
      {[] { return PackMessage(LoginResponse{.accessToken = "tk"}); }, 0},
      {[&] { return replyAt(25 * 3600); }, 0},
      {[&] { return replyAt(-25 * 3600); }, 0},
      {[&] { return replyAt(-3600); }, -3600}};
  for (const auto& [reply, ahead] : cases) {
    StartCore();
    // The listener shares ownership of the counter, so the counter lives as long as the log keeps
    // the listener.
    auto warnings = std::make_shared<int>(0);
    World::Current().log.Listen(Core(), [warnings](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning && line.find("login reply's time") != std::string::npos) ++*warnings;
    });
    server.Answer(kLoginPath, {.body = reply()});
    Core().Init();
    Settle();
    ASSERT_TRUE(Core().IsLoggedIn()) << ahead;
    EXPECT_NEAR(Core().GetServerUtcTime() - DateTime::UtcNow(), ahead, 1) << ahead;
    EXPECT_EQ(*warnings, ahead == 0 ? 1 : 0) << ahead;
    Kill();
  }
}

TEST_F(LoginTest, ADecoyStandsInUntilARealObjectWakes) {
  Launch();
  const Ref decoy(Core());
  ExpectError("Vek is NOT set up");
  Core().Init();
  Settle();
  EXPECT_EQ(Logins(), 0u);
  const Ref first(VekCore::AddTo(Scenes().Persistent()));
  const Ref second(VekCore::AddTo(Scenes().Persistent()));
  Settle();
  // The first real object to wake replaces the decoy, and a second one is removed, so a single
  // core remains.
  EXPECT_FALSE(decoy || second);
  EXPECT_EQ(&Core(), first.Get());
}

TEST_F(LoginTest, TheConfigurationReplacesRoutesAndHosts) {
  StartCore();
  // The keys Environment and DATA show that names are matched without regard to case.
  const char* reply = R"({"Environment":"Development","DATA":"d","eventTypes":{"level_log":"SendNow"},"domains":{
    "game":"https://g/","vekProd":"http://evil.example","vekDev":"https://d","sso":"https://s","ads":"https://a",
    "vekAnalytic":"https://n","vekSessionTime":"https://t"}})";
  const ConfigResponse config = Fetch(reply);
  ExpectError("Refused the host of \"vekProd\"");
  EXPECT_EQ(server.Requests("/api/config").at(0).target, "/api/config?appId=tavora&deviceId=a%20b%26c&platform=1");
  EXPECT_EQ(config.environment, Environment::Development);
  EXPECT_EQ(config.data, "d");
  EXPECT_EQ(Core().EventTypes(), (EventRoutes{{"level_log", EventType::SendNow}}));

  // The game host from the reply is not used in Development. It takes effect with Production,
  // without its trailing slash, while domainVek keeps its old value because the http host was
  // refused.
  EXPECT_EQ(Domains().domainGame, server.Url());
  Core().SetEnvironment(Environment::Production);
  EXPECT_EQ(Domains().domainGame, "https://g");
  EXPECT_EQ(Domains().domainVek, server.Url());
  Core().SetEnvironment(Environment::Development);
  EXPECT_EQ(Domains().GetLoginUrl(), "https://d/api/auth/sdk/login");
}

TEST_F(LoginTest, ABadConfigurationIsTheDefaultAndALateOneIsFlat) {
  StartCore();
  // The third reply is valid JSON but names only one of the hosts; the whole reply is then
  // dropped, its data included.
  for (const char* reply : {"", "[", R"({"data":"d","domains":{"game":"https://g"}})"})
    EXPECT_EQ(Fetch(reply).data, "") << reply;
  Device().networkReachable = false;
  // Without any domains the reply is accepted, and a route given as a number is left out without
  // harming the rest.
  EXPECT_EQ(Fetch(R"({"data":"d","enableLogError":true,"eventTypes":{"x":0}})").data, "d");
  EXPECT_TRUE(Core().EnableLogError());
  EXPECT_FALSE(Core().EventTypes().contains("x"));
}

TEST_F(LoginTest, TheConfigurationIsAskedForAgainUntilItArrives) {
  StartCore();
  server.GoAway();
  std::vector<std::string> received;
  Core().GetConfig([&](const ConfigResponse& config) { received.push_back(config.data); });
  driver->Wait(30);
  // The callback can run twice: first with the default once asking has failed, then with the real
  // configuration when it arrives.
  EXPECT_THAT(received, ElementsAre(""));
  server.Restart();
  server.Answer("/api/config", {.body = R"({"data":"d","eventTypes":{"x":"SendNow"}})"});
  const size_t asked = server.Requests("/api/config").size();
  driver->Wait(70);
  EXPECT_THAT(received, ElementsAre("", "d"));
  EXPECT_TRUE(Core().EventTypes().contains("x"));
  driver->Wait(60);
  // One request after the server's return was enough, and the asking then stops.
  EXPECT_EQ(server.Requests("/api/config").size(), asked + 1);
}

// Whatever refuses the token, from the main thread or from a sender's, the new logins wait as failed ones do.
TEST_F(LoginTest, ARefusedTokenCostsAFewLoginsAMinute) {
  for (const char* path : {kSetPropertiesPath, kBatchPath}) {
    LogIn();
    server.Answer(path, {401});
    const size_t before = Logins();
    for (int second = 0; second < 60; ++second) {
      // The value changes each second, so there is always something new to send and be refused.
      VekUser::SetUserProperties(PropertyMap{{"lang", second}});
      for (int i = 0; i < 10; ++i) VekAnalytics::LogEvent("n");
      driver->Wait(1);
    }
    // The logins themselves succeed here, since only the path answers 401. A successful login must
    // therefore not reset the wait, or there would be about one a second.
    EXPECT_LE(Logins() - before, 8u) << path;
    server.Intercept(nullptr);
    Kill();
  }
}

TEST_F(LoginTest, TheAttributionIdIsAskedForSixTimesAtMost) {
  LogIn();
  int asked = 0;
  // An empty id means not known yet: it is asked for again, but not sent.
  Core().SetFunctionGetAdjustId([&] { return ++asked, ""; });
  driver->Wait(240);
  EXPECT_EQ(asked, 6);
  EXPECT_TRUE(server.Requests(kSetPropertiesPath).empty());
}

TEST_F(LoginTest, ATesterReportsTheBuild) {
  StartCore(Platform::Android);
  // The key hash in the report depends on these signatures, so they must be set before Init. The
  // cast throws if another bridge is in place.
  dynamic_cast<LocalJavaBridge&>(Service<JavaBridge>()).signatures = {"a"};
  Core().SetAdmobInfo({" id ", {{" unit ", AdmobInfo::AdmobAdFormat::Rewarded}}});
  Core().Init("tester");
  Settle();
  EXPECT_EQ(server.Requests("/api/tester/check/appinfo").at(0).body,
            R"({"adjustInfo":null,"ironSourceInfo":null,"maxInfo":null,)"
            R"("admobInfo":{"admobAppId":"id","adUnits":[{"adUnitId":"unit","adFormat":5}]},"facebookInfo":null,)"
            R"("packageName":")" +
                Device().applicationId + R"(","keyhash":"0cc175b9c0f1b6a831c399e269772661"})");
}

}  // namespace
}  // namespace tavora::vek
