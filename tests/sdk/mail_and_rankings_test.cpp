/*
 * Calls the mail, ranking, season and leaderboard facades against a seeded local backend. A table
 * of operations pairs every call with the request it must send and the text its callbacks must
 * leave; it is run logged in, then without a core object and without a login. Results become text
 * through the Show overloads, so one recorder serves all the success callbacks. The remaining
 * tests feed odd replies and check the spacing of score updates.
 */
#include "sdk/events/rankings.h"
#include "sdk/mail/vek_mail_box.h"
#include "sdk/sdk_fixture.h"

namespace tavora::vek {
namespace {

// The ids contain a slash, a space and an ampersand, so an unescaped one would break a path or
// query. The gift mail and the progress event wait for the trigger point level 7. Margot's 300
// points are what the player is ranked against, and a topRange of 2|3 means places 2 to 3.
constexpr const char* kSeed = R"({
  "mails": [{"mail": {"id": "a/1", "type": 4, "title": "Ask"}, "translations": {"vi": {"title": "Hoi"}}},
            {"mail": {"id": "gift", "type": 2, "title": "Gift"}, "triggerPoint": "level 7"}],
  "rankings": {"countryCode": "PT", "country": "Portugal", "limit": 5,
    "rivals": [{"countryCode": "FR", "country": "France", "userId": "r", "userName": "Margot", "score": 300}],
    "timelineEvents": [{"event": {"id": "t 1", "rewards": [{"topRange": "2|3", "reward": "coins"}]}, "seconds": 60}],
    "progressEvents": [{"event": {"id": "p", "triggerPoint": "level 7",
                                  "rewards": [{"topRange": "1|1", "reward": "gems"}]}, "seconds": 60}],
    "seasons": [{"event": {"id": "s&1"}, "seconds": 600}]}})";

std::string Show(std::int64_t count) { return std::to_string(count); }
std::string Show(const MailNumnberInfo& numbers) { return json::Dump(numbers); }
std::string Show(const MailBoxItem& mail) {
  return fmt::format("{} read={} used={}", mail.title, mail.read, mail.used);
}
std::string Show(const RewardTopData& band) { return fmt::format("{}-{} {}", band.fromTop, band.toTop, band.reward); }
std::string Show(const UserData& row) { return fmt::format("{} {}{}", row.userName, row.score, row.isSelf ? "*" : ""); }
std::string Show(const LeaderboardItem& row) {
  return fmt::format("{} {} {}{}", row.countryCode, row.userName, row.score, row.isSelf ? "*" : "");
}
// Declared ahead of the templates because argument-dependent lookup does not search an unnamed
// namespace: a template finds only the overloads declared above it.
std::string Show(const EventData& event);
std::string Show(const EventFinishedData& event);
template <class T>
std::string Show(const std::vector<T>& list) {
  std::string text;
  for (const T& entry : list) text += (text.empty() ? "" : ", ") + Show(entry);
  return "[" + text + "]";
}
template <class T>
std::string Show(const std::optional<T>& record) {
  // Tells a missing record from an empty one, which a list shows as [].
  return record ? Show(*record) : "none";
}
std::string Show(const EventData& event) { return event.id + " " + Show(event.rewards); }
std::string Show(const EventFinishedData& event) {
  return fmt::format("{} #{} {} {}", event.id, event.top, event.reward, Show(event.topPlayerDatas));
}
std::string Show(const LeaderboardInfo& board) {
  return fmt::format("#{} of {} {}", board.rank, board.limit, Show(board.leaderboard));
}
// Chosen when a success callback has no result, as the recorder then expands to a call without
// arguments.
std::string Show() { return "done"; }

/// Stands for any success callback.
struct Recorder {
  // The argument types pick the Show overload, so a callback with an unexpected type fails to
  // compile or prints differently.
  void operator()(const auto&... result) const { *calls += Show(result...); }
  // A pointer, so that copies of the recorder held by the SDK still write to the test's own
  // string.
  std::string* calls;
};

// One row of the table: the call, the request in the form LastRequest gives it, and the text
// expected from Result.
struct Operation {
  Action call;
  std::string request, result;
};

class FacadeTest : public SdkTest {
 protected:
  FacadeTest() { server.UseSeed(kSeed); }

  std::string Result(const Action& call) {
    call();
    Settle();
    return std::exchange(calls, "");
  }
  // Gives method, target and body in one line; trimming drops the space left by an empty body. At
  // least one /api request must have been made.
  std::string LastRequest() const {
    const backend::Request request = server.Requests("/api").back();
    return std::string(Trim(fmt::format("{} {} {}", request.method, request.target, request.body)));
  }

  /// In an order in which each leaves its mark on a later one.
  std::vector<Operation> Operations() {
    // The mail count is 1 at first and the total becomes 2 once level 7 is activated. Reading and
    // submitting then show up as read and used in the mail list. Claiming t 1 fails while the
    // event runs and succeeds after it has finished, and a second claim of p is refused. On the
    // leaderboard a score of 9 sent after 40 leaves 40 standing. The season score of 5000000000
    // does not fit in 32 bits and has to come back whole.
    return {
        {[this] { VekMailBox::GetMailCount(ok, error); }, "GET /api/mail/count/all", "1"},
        {[this] { VekMailBox::ActivatedTriggerPoint("level 7", ok, error); }, "GET /api/mail/activated/level%207",
         "done"},
        {[this] { VekMailBox::GetMailNumber(ok, error); }, "GET /api/mail/mailnumber",
         R"({"Normal":0,"Reward":1,"OpenLink":0,"Input":1,"Total":2})"},
        {[this] { VekMailBox::ReadMail("gift", ok, error); }, "GET /api/mail/read/gift", "done"},
        {[this] { VekMailBox::ReadMail("lost", ok, error); }, "GET /api/mail/read/lost", "error 200 "},
        {[this] { VekMailBox::SubmitInput("a/1", "x &y=z", ok, error); },
         "GET /api/mail/processInput/a%2F1?inputValue=x%20%26y%3Dz", "done"},
        {[this] { VekMailBox::GetMails(ok, "vi", error); }, "GET /api/mail/all?lang=vi",
         "[Hoi read=false used=true, Gift read=true used=false]"},
        {[this] { VekEventProgress::GetEventData("level 7", ok, error); },
         "GET /api/sdk/ranking/events?rankingType=2&triggerPoint=level%207", "p [1-1 gems]"},
        {[this] { VekEventProgress::GetEventData("level8", ok, error); },
         "GET /api/sdk/ranking/events?rankingType=2&triggerPoint=level8", ""},
        {[this] { VekEventTimeline::GetActiveEventsData(1500, ok, error); },
         "GET /api/sdk/ranking/events?rankingType=1&ratingPoint=1500", "[t 1 [2-3 coins]]"},
        {[this] { VekEventTimeline::UpdateScoreAndGetLeaderBoard("t 1", 0, ok, error); },
         "POST /api/sdk/ranking/leaderboard/t%201?score=0&rankingType=1", "[Margot 300, player-1 0*]"},
        {[this] { VekEventTimeline::ClaimReward("t 1", ok, error); }, "GET /api/sdk/ranking/claim/t%201?rankingType=1",
         "error 200 "},
        {[] { VekEventProgress::UpdateScore("p", 700); },
         R"(POST /api/sdk/ranking/updatescore?rankingType=2 {"eventId":"p","score":700})", ""},
        {[this] {
           // Both 60-second events end here, while the 600-second season goes on. Every row below
           // relies on this clock.
           server.secondsPassed = 60;
           // 700 points beat Margot's 300, so the player is first and falls in the 1|1 band for
           // gems. In t 1 a score of 0 makes second place, within 2|3, for coins.
           VekEventProgress::GetFinishEvents(ok, error);
         },
         "GET /api/sdk/ranking/finishes?rankingType=2", "[p #1 gems [player-1 700*, Margot 300]]"},
        {[this] { VekEventProgress::ClaimReward("p", ok, error); }, "GET /api/sdk/ranking/claim/p?rankingType=2",
         "done"},
        {[this] { VekEventProgress::ClaimReward("p", ok, error); }, "GET /api/sdk/ranking/claim/p?rankingType=2",
         "error 200 "},
        {[this] { VekEventTimeline::GetFinishEvents(ok, error); }, "GET /api/sdk/ranking/finishes?rankingType=1",
         "[t 1 #2 coins [Margot 300, player-1 0*]]"},
        {[this] { VekEventTimeline::ClaimReward("t 1", ok, error); }, "GET /api/sdk/ranking/claim/t%201?rankingType=1",
         "done"},
        {[this] { VekLeaderboadSeason::GetActiveEventsData(ok, error); }, "GET /api/leaderboardseason/events",
         "[s&1 []]"},
        {[this] { VekLeaderboadSeason::UpdateScore("s&1", 5000000000, ok, error); },
         R"(POST /api/leaderboardseason/update {"eventId":"s&1","score":5000000000})", "done"},
        {[this] { VekLeaderboadSeason::GetLeaderBoard("s&1", ok, error); },
         "GET /api/leaderboardseason/leaderboard?eventId=s%261", "#1 of 5 [PT player-1 5000000000*, FR Margot 300]"},
        {[this] { VekLeaderboadSeason::GetLeaderBoard("old", ok, error); },
         "GET /api/leaderboardseason/leaderboard?eventId=old", "error 404 No such event"},
        {[this] { VekLeaderboard::GetLeaderBoardInCountry(ok, error); }, "GET /api/leaderboard/country", "#0 of 5 []"},
        {[this] { VekLeaderboard::UpdateScore(40, ok, error); }, R"(POST /api/leaderboard/update {"score":40})",
         "done"},
        {[this] { VekLeaderboard::UpdateScore(9, ok, error); }, R"(POST /api/leaderboard/update {"score":9})", "done"},
        {[this] { VekLeaderboard::GetLeaderBoardGlobal(ok, error); }, "GET /api/leaderboard/global",
         "#2 of 5 [FR Margot 300, PT player-1 40*]"}};
  }

  std::string calls;
  Recorder ok{&calls};
  // The prefix sets failures apart from results, and an empty message leaves a trailing space, as
  // in "error 200 ".
  ErrorCallback error = [this](std::int64_t code, const std::string& text) {
    calls += fmt::format("error {} {}", code, text);
  };
};

TEST_F(FacadeTest, EveryOperationAgainstTheLocalBackend) {
  LogIn();
  // The table has a progress score in it, and one sent too soon after the login would be dropped
  // without a request.
  driver->Wait(21);
  for (const Operation& operation : Operations()) {
    EXPECT_EQ(Result(operation.call), operation.result) << operation.request;
    EXPECT_EQ(LastRequest(), operation.request);
  }
  // The server decodes the query back to the text that was submitted, so the escaping loses
  // nothing.
  EXPECT_EQ(server.Requests("/api/mail/processInput").at(0).Query("inputValue"), "x &y=z");
}

TEST_F(FacadeTest, EveryOperationNeedsACoreObjectAndALogin) {
  Launch();
  // With no core object neither callback runs, so each result is empty.
  for (const Operation& operation : Operations()) EXPECT_EQ(Result(operation.call), "") << operation.request;
  StartCore();
  for (const Operation& operation : Operations()) {
    // The progress UpdateScore takes no callbacks, so its refusal cannot be seen. Its path is the
    // only one in the table that contains updatescore.
    const bool hasCallbacks = operation.request.find("updatescore") == std::string::npos;
    EXPECT_EQ(Result(operation.call), hasCallbacks ? "error 403 Vek is not Init" : "") << operation.request;
  }
  // Neither round may reach the server: calls are turned away before a request is made.
  EXPECT_THAT(server.Requests("/"), testing::IsEmpty());
}

TEST_F(FacadeTest, OddReplies) {
  LogIn();
  const Action count = [this] { VekMailBox::GetMailCount(ok, error); };
  const Action read = [this] { VekMailBox::ReadMail("a", ok, error); };
  const Action mails = [this] { VekMailBox::GetMails(ok, "en", error); };
  const Action claim = [this] { VekEventProgress::ClaimReward("p", ok, error); };
  const Action finished = [this] { VekEventTimeline::GetFinishEvents(ok, error); };
  const Action board = [this] { VekLeaderboard::GetLeaderBoardGlobal(ok, error); };
  const Action throwing = [this] {
    VekMailBox::GetMailNumber([](const auto&) { throw std::runtime_error("x"); }, error);
  };
  // The facades differ in how strictly they read a reply. A count that is no number becomes 0.
  // ReadMail parses, so " +1\n" passes, while ClaimReward turns down both "1\n" and "01". An empty
  // body is an empty mail list but an error for rankings, and a broken mail list arrives as a
  // missing record. When the success callback throws, the error callback is not called.
  const struct {
    Action call;
    const char* reply;
    std::string result;
  } cases[] = {{count, "", "0"},
               {count, "many", "0"},
               {read, " +1\n", "done"},
               {read, "", "error 200 "},
               {mails, "", "[]"},
               {mails, "{", "none"},
               {claim, "1\n", "error 200 "},
               {claim, "01", "error 200 "},
               {finished, "", "error 500 "},
               {board, "", "error 500 "},
               {board, R"({"Rank": 3, "LIMIT": 9, "leaderboard": []})", "#3 of 9 []"},
               {throwing, "{}", ""}};
  for (const auto& [call, reply, result] : cases) {
    server.Answer("/api", {.body = reply});
    const std::string got = Result(call);
    // For a 500 only the start is compared, as the message behind it is not fixed here.
    EXPECT_EQ(result == "error 500 " ? got.substr(0, result.size()) : got, result) << reply;
  }
  ExpectError("Failed to VekSerializer Deserialize");
}

TEST_F(FacadeTest, AProgressScoreThatComesTooSoonIsDropped) {
  LogIn();
  // Each pair is a wait and a score. Score 1 comes right after the login and is dropped, 2 goes
  // out at 21 seconds, 3 follows 5 seconds later and is dropped. Score 4 comes 21 seconds after
  // the last one sent, though only 16 after the dropped one, and goes out.
  for (const auto& [seconds, score] : {std::pair{0, 1}, {21, 2}, {5, 3}, {16, 4}}) {
    driver->Wait(seconds);
    // There is no callback text to check; Result is used because it settles the send before the
    // next wait.
    Result([score] { VekEventProgress::UpdateScore("p", score); });
  }
  // A dropped score leaves no callback and no request, so the bodies the server received are the
  // evidence.
  std::vector<int> sent;
  for (const auto& request : server.Requests("/api/sdk/ranking/updatescore"))
    sent.push_back(json::Parse<EventScoreUpdateData>(request.body).score);
  EXPECT_THAT(sent, testing::ElementsAre(2, 4));
}

}  // namespace
}  // namespace tavora::vek
