/*
 * Drives the SDK's static facades for gift codes, user properties, time, updates and invites
 * against the fixture's local server. Callbacks append text to one shared string, and reading it
 * settles pending work and empties it, so an expectation sees what arrived since the last read. A
 * path answers by the server's own rules until Answer overrides it, and Intercept(nullptr) brings
 * those rules back.
 */
#include "sdk/apps/validator_gift_code.h"
#include "sdk/apps/vek_app.h"
#include "sdk/apps/vek_time.h"
#include "sdk/apps/vek_user.h"
#include "sdk/sdk_fixture.h"

namespace tavora::vek {
namespace {

constexpr const char* kGiftPath = "/api/giftcode/sdk/check/";

class AppsTest : public SdkTest {
 protected:
  // The returned callback holds this, so it must not run after the test object is gone. Because it
  // appends, a callback that fires twice shows up as doubled text.
  TextCallback Note(std::string prefix) {
    return [this, prefix](const std::string& text) { calls += prefix + text; };
  }
  ErrorCallback NoteError() {
    return [this](std::int64_t code, const std::string& text) { calls += fmt::format("{} {}", code, text); };
  }
  // Settling comes first, or a reply still on its way would land in the next expectation. An empty
  // result means that no callback ran.
  std::string Calls() {
    Settle();
    return std::exchange(calls, "");
  }
  std::string Redeem(const std::string& code) {
    ValidatorGiftCode::RedeemGiftCode(code, Note("gift: "), NoteError());
    return Calls();
  }

  std::string calls;
};

TEST_F(AppsTest, AGiftCodeWorksOnceEvenAcrossRestarts) {
  LogIn();
  EXPECT_EQ(Redeem("cake"), R"(gift: {"Items":[]})");
  server.Restart();
  // The restarted server refuses the old token, so this attempt ends before the code itself is
  // judged. The wait that follows leaves time for a new login, after which CAKE counts as the cake
  // already spent.
  EXPECT_EQ(Redeem("CAKE"), "401 Unauthorized");
  driver->Wait(1);
  EXPECT_EQ(Redeem("CAKE"), "3 You have already used this gift code");
  EXPECT_FALSE(Core().IsNewUser());
}

TEST_F(AppsTest, AGiftCodeRedeemsOnceTheServerIsBackFromMaintenance) {
  LogIn();
  server.Answer("/", {600, R"({"Message":"Back soon"})"});
  // A 600 reply passes its message on and also ends the login, so the next attempt gets 403.
  EXPECT_EQ(Redeem("cake"), "600 Back soon");
  EXPECT_EQ(Redeem("cake"), "403 Vek is not Init");
  // These seconds pass under maintenance, so logins fail and their waits grow; the ten seconds
  // after it must cover the wait then running.
  driver->Wait(5);
  server.Intercept(nullptr);
  driver->Wait(10);
  EXPECT_EQ(Redeem("cake"), R"(gift: {"Items":[]})");
}

TEST_F(AppsTest, OnlyTheAttemptThatSpentACodeMayAskForItsGiftAgain) {
  LogIn();
  const auto redeem = [&](const std::string& attempt) {
    ValidatorGiftCode::RedeemGiftCode("cake", Note("gift: "), NoteError(), attempt);
    return Calls();
  };
  EXPECT_EQ(redeem("a1"), R"(gift: {"Items":[]})");
  EXPECT_EQ(server.Requests("/").back().target, std::string(kGiftPath) + "cake?attempt=a1");
  EXPECT_EQ(redeem("a1"), R"(gift: {"Items":[]})");
  EXPECT_EQ(redeem("a2"), "3 You have already used this gift code");
  // An empty attempt does not match a1 either, so it is refused like a2.
  EXPECT_EQ(redeem(""), "3 You have already used this gift code");
}

TEST_F(AppsTest, AGiftCodeStaysOnePathSegment) {
  LogIn();
  // Dots are legal in a URL, but a bare ".." segment can be resolved away, turning check/.. into
  // the parent path. They are therefore escaped when the whole code is a dot segment, while the
  // dots inside a/../b stay.
  const std::pair<const char*, const char*> cases[] = {
      {"..", "%2E%2E"}, {".", "%2E"}, {"a/../b?c #", "a%2F..%2Fb%3Fc%20%23"}};
  for (const auto& [code, segment] : cases) {
    EXPECT_EQ(Redeem(code), "2 This gift code does not exist");
    EXPECT_EQ(server.Requests("/").back().target, std::string(kGiftPath) + segment);
  }
}

TEST_F(AppsTest, GiftCodeFailuresEndInACodeAndAMessage) {
  LogIn();
  EXPECT_EQ(Redeem("  "), "4 giftCode is blank!!");
  ExpectError("giftCode is null or empty!!");
  // A reply with code 2 and a gift succeeds, although 2 is also the number the error callback gets
  // for a code that does not exist. An empty body cannot be read and becomes 500.
  const std::pair<const char*, const char*> cases[] = {{R"({"code":1})", "1 This giftcode out of quota"},
                                                       {"", "500 Server error!"},
                                                       {R"({"code":2,"result":{"gift":"g"}})", "gift: g"}};
  for (const auto& [reply, expected] : cases) {
    server.Answer(kGiftPath, {.body = reply});
    EXPECT_EQ(Redeem("x"), expected);
  }
  // An exception from the success callback is turned into the same 500 as an unreadable reply.
  ValidatorGiftCode::RedeemGiftCode(
      "x", [](auto&) { throw std::runtime_error("cannot pay"); }, NoteError());
  EXPECT_EQ(Calls(), "500 Server error!");
}

TEST_F(AppsTest, HeldPropertiesAreMergedByName) {
  StartCore();
  VekUser::SetUserProperties(PropertyMap{{"lang", "FR"}});
  // The bar is refused in the name a|b but allowed in the value c|d, and one bad name does not
  // cost the others in the same map.
  VekUser::SetUserProperties(PropertyMap{{"name", "a|b"}, {"scene", "c|d"}, {"stars", 3}});
  Core().Init();
  Settle();
  ExpectError("Invalid character in a|b");
  // Both calls came before Init, so they are held and go out as a single request.
  ASSERT_EQ(server.Requests(kSetPropertiesPath).size(), 1u);
  EXPECT_EQ(server.Requests(kSetPropertiesPath)[0].body, R"({"lang":"FR","scene":"c|d","stars":3})");

  VekUser::GetProperties({PropertyPreset::scene, PropertyPreset::lang}, Note(""), NoteError());
  EXPECT_EQ(Calls(), R"({"data":{"lang":"FR","scene":"c|d"}})");
  const auto noteStars = [&](const UserProperties& properties) { calls += properties.data->at("stars").dump(); };
  VekUser::GetProperties(noteStars, NoteError());
  EXPECT_EQ(Calls(), "3");
  server.Answer("/api/user/properties", {});
  VekUser::GetProperties(noteStars, NoteError());
  EXPECT_EQ(Calls(), "200 Not Found Data");
}

TEST_F(AppsTest, PropertiesHeldDuringASendAreSentInTheirTurn) {
  LogIn();
  for (const char* language : {"FR", "DE"}) {
    Device().networkReachable = false;
    VekUser::SetUserProperties(PropertyMap{{"lang", language}});
    Device().networkReachable = true;
    // One frame lets the send of FR begin without waiting for its reply, so DE is set while FR may
    // still be out.
    driver->Frame();
  }
  Settle();
  EXPECT_EQ(server.Requests(kSetPropertiesPath).back().body, R"({"lang":"DE"})");
}

TEST_F(AppsTest, ReadsTheClockTheUpdateAndTheInviteCount) {
  LogIn();
  const auto askTime = [&] {
    VekTime::GetUTCTime([&](DateTime time) { calls += time.ToString(); }, [&](auto&) { calls += "failed"; });
    return Calls();
  };
  EXPECT_EQ(askTime(), "2026-03-05T12:00:00");
  // A negative time calls the failure callback, while text that is no number calls neither.
  for (const auto& [reply, expected] : {std::pair("-1", "failed"), std::pair("noon", "")}) {
    server.Answer("/api/time", {.body = reply});
    EXPECT_EQ(askTime(), expected);
  }
  // Version parts compare as numbers: 1.10.0 is newer than 1.9.0, though it sorts before it as
  // text.
  for (const auto& [installed, expected] : {std::pair("1.9.0", "1.10.0"), std::pair("1.10.0", "nothing")}) {
    Device().applicationVersion = installed;
    Core().Init("device");
    VekApp::GetUpdate(
        "EN", [&](const UpdateInfo& update) { calls += update.version; }, [&] { calls += "nothing"; }, NoteError());
    EXPECT_EQ(Calls(), expected);
  }
  VekUser::GetInviteCount([&](int count) { calls += std::to_string(count); });
  EXPECT_EQ(Calls(), "0");
}

}  // namespace
}  // namespace tavora::vek
