/*
 * Sends requests through the core to a local test server and checks which callback, status and
 * text come out, for plain and multipart requests alike. The fixture sets the server's reply for
 * one path, runs a request to its end and returns what the callbacks wrote, so a test compares a
 * single string. Later tests count requests at the login path to see when a refused token or a
 * maintenance reply leads to a new login. The order within a test matters, because the login
 * state, the back-off and the server's replies carry over from one step to the next.
 */
#include "platform/remote_config.h"
#include "sdk/sdk_fixture.h"

namespace tavora::vek {
namespace {

using testing::ElementsAre;

class PipelineTest : public SdkTest {
 protected:
  /// Every callback that one request made, as "ok TEXT" or "STATUS TEXT".
  std::string Outcome(const std::string& host, bool multipart = false) {
    // Both callbacks append to this local by reference, so they have to run before the function
    // returns. Two calls would show as joined text, such as "ok fine500 thrown", and no call as an
    // empty string.
    std::string calls;
    const auto onSuccess = [&](const std::string& text) {
      // Throws before anything is appended, so only the error callback that follows leaves a
      // trace: "500 thrown".
      if (text == "poison") throw std::runtime_error("thrown");
      calls += "ok " + text;
    };
    const auto onError = [&](std::int64_t code, const std::string& text) { calls += fmt::format("{} {}", code, text); };
    const RequestInfo request = Core().Get(host + "/probe");
    Core().StartRoutine(multipart
                            ? Core().SendMultiPartFormData<std::string>({{"a", "1"}}, request, true, onSuccess, onError)
                            : Core().SendRequest<std::string>(request, onSuccess, onError, true));
    Settle();
    return calls;
  }
  std::string OutcomeOf(backend::Reply reply, bool multipart = false) {
    server.Answer("/probe", std::move(reply));
    return Outcome(server.Url(), multipart);
  }
};

TEST_F(PipelineTest, FailsBeforeSending) {
  StartCore();
  std::vector<std::int64_t> reported;
  Core().Events().OnApiError.Subscribe(Core(), [&](auto&, std::int64_t code, auto&) { reported.push_back(code); });
  EXPECT_EQ(Outcome(server.Url()), "403 Vek is not Init");
  EXPECT_EQ(Outcome(server.Url(), true), "403 Not Logged");
  bool failed = false;
  // The returned function is called at once, and its failure callback must have run by the next
  // line, without a Settle. That callback carries no code, so the 401 shows only in the list of
  // reported errors.
  Core().SendRequestAsync(Core().Get(server.Url() + "/probe"), [&] { failed = true; })({});
  EXPECT_TRUE(failed);
  // The core is still not logged in, yet the answer is 504 and not 403: the network is checked
  // before the session.
  Device().networkReachable = false;
  EXPECT_EQ(Outcome(server.Url()), "504 Network is not available");
  EXPECT_THAT(reported, ElementsAre(403, 403, 401, 504));
  EXPECT_TRUE(server.Requests("/").empty());
}

TEST_F(PipelineTest, TurnsRepliesIntoOneCallback) {
  LogIn();
  // Text that is not valid UTF-8 arrives as an empty success. A body of 9 MiB is too large and
  // fails, but keeps the status 200 as its code. An error without a readable message falls back to
  // the status line, as in "HTTP 404 Not Found".
  const std::pair<backend::Reply, const char*> cases[] = {{{200, "fine"}, "ok fine"},
                                                          {{200, ""}, "ok "},
                                                          {{200, "\xff\xfe"}, "ok "},
                                                          {{200, "poison"}, "500 thrown"},
                                                          {{200, std::string(9 << 20, 'x')}, "200 Server error!"},
                                                          {{404, R"({"Message":"Gone"})"}, "404 Gone"},
                                                          {{404, ""}, "404 HTTP 404 Not Found"}};
  for (const bool multipart : {false, true})
    for (const auto& [reply, expected] : cases) EXPECT_EQ(OutcomeOf(reply, multipart), expected);
  // The multipart pass runs last, so the newest request is a form.
  const backend::Request form = server.Requests("/probe").back();
  EXPECT_EQ(form.body, "a=1\n");
  EXPECT_FALSE(form.headers.contains("packagename"));

  // 100,000 open brackets would exhaust the stack of a parser that recursed without a limit. The
  // depth error is logged, and the callback still gets the status line.
  EXPECT_EQ(OutcomeOf({503, std::string(100'000, '[')}), "503 HTTP 503 Service Unavailable");
  ExpectError("Failed to VekSerializer Deserialize tavora::vek::ErrorMessage error: $JSON is nested too deeply");
}

TEST_F(PipelineTest, SurvivesServersThatStallHangUpOrBabble) {
  LogIn();
  // A short time-out keeps the test from waiting long for a server that does not reply.
  Core().requestTimeOut = 1;
  // The temporary server lives until the end of the whole statement, so it is still there while
  // the request runs.
  EXPECT_EQ(Outcome(RawServer(std::nullopt).Url()), "502 Connection Error");
  EXPECT_EQ(Outcome(RawServer("").Url()), "502 Connection Error");
  EXPECT_EQ(Outcome(RawServer("\x01\x02 rubbish\r\n\r\n").Url()), "502 Connection Error");
  // The header promises 99 bytes and 3 arrive. The status was already read, so the error carries
  // 200 and not 502.
  EXPECT_THAT(Outcome(RawServer("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut").Url()),
              testing::StartsWith("200 "));
  ExpectError("Failed to VekSerializer Deserialize");
  EXPECT_THAT(Outcome(RawServer("").Url(), true), testing::StartsWith("0 "));
  // A server that is gone, slow or rude says nothing of the device's network.
  const std::string closed = RawServer("").Url();
  // The temporary server was destroyed at the end of the statement before, so its address now has
  // no listener.
  EXPECT_EQ(Outcome(closed), "502 Connection Error");
  EXPECT_TRUE(Http().NetworkReachable());
}

TEST_F(PipelineTest, TheTokenGoesToNoInsecureOrOtherHost) {
  LogIn();
  EXPECT_EQ(Outcome("http://tavora.example"), "502 Connection Error");
  // The redirect points at the real test server, so following it would leave a request for /stolen
  // there. The 302 itself has to reach the error callback instead.
  const RawServer redirect("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + server.Url() + "/stolen\r\n\r\n");
  EXPECT_THAT(Outcome(redirect.Url()), testing::StartsWith("302 "));
  EXPECT_TRUE(server.Requests("/stolen").empty());

  for (const char* url : {"https://a.example", "http://127.0.0.1:80", "http://localhost", "http://[::1]:9"})
    EXPECT_TRUE(IsSecureUrl(url)) << url;
  // The first address only begins like the loopback address, and the second has it as a user name
  // in front of the host a.example.
  for (const char* url : {"http://127.0.0.1.example", "http://127.0.0.1@a.example", "file:///etc", "a.example", ""})
    EXPECT_FALSE(IsSecureUrl(url)) << url;
}

TEST_F(PipelineTest, ARefusedTokenLogsInAgain) {
  LogInWithShortWaits();
  EXPECT_EQ(OutcomeOf({401}), "401 Unauthorized");
  // A refused multipart request calls neither callback, unlike the plain one above. Both lead to a
  // new login, which makes three with the first.
  EXPECT_EQ(OutcomeOf({401}, true), "");
  Settle();
  EXPECT_EQ(server.Requests(kLoginPath).size(), 3u);
  EXPECT_TRUE(Core().IsLoggedIn());

  // Neither a listener nor a callback that throws keeps the other from running or the session from recovering.
  Core().Events().OnApiError.Subscribe(Core(), [](auto&&...) { throw std::runtime_error("listener"); });
  int calls = 0;
  Core().Send(Core().Get(server.Url() + "/probe"), nullptr, [&](std::int64_t, const std::string&) {
    ++calls;
    throw std::runtime_error("callback");
  });
  Settle();
  EXPECT_EQ(calls, 1);
  Settle();
  EXPECT_EQ(server.Requests(kLoginPath).size(), 4u);
  EXPECT_TRUE(Core().IsLoggedIn());
}

TEST_F(PipelineTest, ABackgroundRefusalLogsInAgainAtMostEveryFiveSeconds) {
  LogInWithShortWaits();
  server.Answer("/probe", {401});
  int failures = 0;
  // Returns how many logins one refused background request causes when it is sent after the given
  // wait.
  const auto refusedAfter = [&](double seconds) {
    driver->Wait(seconds);
    const size_t before = server.Requests(kLoginPath).size();
    Core().SendRequestAsync(Core().Get(server.Url() + "/probe"), [&] { ++failures; })({});
    driver->Wait(0.3);
    return server.Requests(kLoginPath).size() - before;
  };
  // With 0.3 seconds spent in each call, the requests go out at about 0, 2.3 and 6.6 seconds. The
  // second falls within five seconds of the first login and causes none.
  EXPECT_EQ(refusedAfter(0), 1u);
  EXPECT_EQ(refusedAfter(2), 0u);
  EXPECT_EQ(refusedAfter(4), 1u);
  // A clock set back must not keep the next login waiting until it has caught up.
  World::Current().wallClock = WallClock(DateTime::UtcNow().AddSeconds(-3600));
  EXPECT_EQ(refusedAfter(0.1), 1u);
  // The refused events go back to their queue instead of being lost.
  EXPECT_EQ(failures, 4);
}

// A failing login waits longer each time.
TEST_F(PipelineTest, ARefusedTokenLogsInAgainNoFasterThanTheBackOff) {
  LogIn();
  Core().Init();
  Settle();
  server.Intercept([](const backend::Request& request) {
    return std::optional(backend::Reply{request.target.starts_with(kLoginPath) ? 500 : 401});
  });
  const size_t before = server.Requests(kLoginPath).size();
  Core().SendRequestAsync(Core().Get(server.Url() + "/probe"), [] {})({});
  driver->Wait(30);
  // Waits of at least 0.5, 1, 2, 4, 8 and 16 seconds.
  EXPECT_THAT(server.Requests(kLoginPath).size() - before, testing::AllOf(testing::Ge(5u), testing::Le(6u)));
  server.Intercept(nullptr);
  // After a sixth failure the wait can last up to 32 seconds, so this covers the longest one that
  // can be running.
  driver->Wait(32);
  EXPECT_TRUE(Core().IsLoggedIn());
}

TEST_F(PipelineTest, MaintenanceEndsTheSessionUntilTheServerIsBack) {
  LogIn();
  std::string announced;
  Core().Events().OnMaintain.Subscribe(Core(), [&](const std::string& message) { announced = message; });
  server.Intercept([](const backend::Request&) {
    return std::optional(backend::Reply{600, R"({"Message":"Back soon"})"});
  });
  EXPECT_EQ(Outcome(server.Url()), "600 Back soon");
  EXPECT_EQ(announced, "Back soon");
  EXPECT_FALSE(Core().IsLoggedIn());
  // Less than the shortest first wait of 0.5 seconds, so only the original login has been counted.
  driver->Wait(0.4);
  EXPECT_EQ(server.Requests(kLoginPath).size(), 1u);
  driver->Wait(60);
  EXPECT_FALSE(Core().IsLoggedIn());
  // Retries come at 0.5, 1.5, 3.5, 7.5, 15.5 and 31.5 seconds at the earliest, or at 1, 3, 7, 15
  // and 31 at the latest. With the first login that makes six or seven.
  EXPECT_THAT(server.Requests(kLoginPath).size(), testing::AllOf(testing::Ge(6u), testing::Le(7u)));
  server.Intercept(nullptr);
  driver->Wait(70);
  EXPECT_TRUE(Core().IsLoggedIn());
}

TEST(Backoff, DoublesUpToItsCapAndSpreadsEachWait) {
  Backoff backoff(1, 300, 7);
  // Each step is the upper limit of one wait and half of it the lower. Doubling 256 would give
  // 512, so the cap of 300 takes over and stays.
  const double steps[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
  for (const double step : steps) EXPECT_THAT(backoff.Fail(), testing::AllOf(testing::Ge(step / 2), testing::Le(step)));
  backoff.Succeed();
  EXPECT_LE(backoff.Fail(), 1);
  std::set<double> spread;
  // Different seeds must give different first waits, so that many clients do not retry at the same
  // moment.
  for (std::uint64_t seed = 0; seed < 5; ++seed) spread.insert(Backoff(1, 300, seed).Fail());
  EXPECT_EQ(spread.size(), 5u);
}

TEST_F(PipelineTest, TheRemoteConfigurationIsDownloaded) {
  server.Answer("/remote", {.body = R"({"key":"value"})"});
  // The address has to be in the options before the core starts.
  options.game.engine.settingsOverrides = {R"({"remoteConfig":")" + server.Url() + R"(/remote"})"};
  StartCore();
  Service<RemoteConfig>().Fetch([](const TaskResult&) { Service<RemoteConfig>().Activate(); });
  Settle();
  // The test fetches nothing in the second run, so the value has to outlast the quit.
  Quit();
  StartCore();
  EXPECT_EQ(Service<RemoteConfig>().GetString("key"), "value");
}

}  // namespace
}  // namespace tavora::vek
