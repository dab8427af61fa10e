/*
 * Pins what the SDK puts on the wire and how it reads what comes back: MessagePack records, rows
 * of text split at bars, and file names of creatives. The tests that need a running core go
 * through the fixture's server and compare whole request bodies, so a changed field order or
 * encoding fails them. The others call the packing and parsing code directly.
 */
#include "sdk/sdk_fixture.h"
#include "sdk/wire/ads_models.h"
#include "sdk/wire/ranking_models.h"

namespace tavora::vek {
namespace {

using namespace std::string_literals;
using WireTest = SdkTest;

TEST_F(WireTest, LoginAndBatchAreTheseBytes) {
  // The token "t\r k", 2026-03-05 10:00:00 as ticks, "u7", batches of 25, and so on.
  server.Answer(kLoginPath,
                {.body = "\x99\xa4t\r k\xcf\x08\xde\x7a\x9d\xf6\xaa\x50\x00\xa2u7\x19\x00\x00\xc2\xc3\xc3"s});
  // The spaces around the id are there to be trimmed: the login body below holds plain "app".
  options.game.engine.settingsOverrides = {
      R"({"vek": {"appId": " app "}, "applicationId": "pk", "applicationVersion": "1.2"})"};
  LogIn(Platform::Android);
  const backend::Request login = server.Requests(kLoginPath).at(0);
  // The s suffix matters here, because the body ends in a zero byte that a plain literal would
  // lose.
  EXPECT_EQ(login.body,
            "\x9d\xa3"
            "app\xaevirtual-device\xa3"
            "1.2\x01\xa2pk\xa7"
            "1.2.1.1\xa6"
            "Driver"
            "\xaeVirtual device\xa8Handheld\xa5Other\xa7Virtual\x04\xcd\x10\x00"s);
  EXPECT_EQ(login.Header("content-type"), "application/x-msgpack");
  EXPECT_EQ(login.Header("packagename"), "pk");
  EXPECT_FALSE(login.headers.contains("authorization"));
  EXPECT_EQ(Core().UserId(), "u7");
  EXPECT_TRUE(Core().IsNewUser());

  // This takes the place of the login override, which has done its work by now.
  server.Answer(kBatchPath, {});
  // The wall clock now runs a minute ahead of real time, so the server time should have gone from
  // 10:00 to 10:01.
  World::Current().wallClock = WallClock(DateTime::UtcNow().AddSeconds(60));
  const auto time = Core().GetServerUtcTime();
  EXPECT_NEAR(time - *DateTime::From(2026, 3, 5, 10, 1), 0, 0.1);
  Core().AddLogRequestNowToQueue({"e", {{"n", -5}, {"x", 0.25}}});
  Settle();
  const backend::Request batch = server.Requests(kBatchPath).at(0);
  // The id differs from run to run, so it is read out of the body and put back into the expected
  // bytes.
  const std::string id = UnpackMessage<EventBatch>(batch.body)->at(0).eventId;
  // A MessagePack string of up to 31 bytes has a one-byte header, 0xa0 plus its length, which is
  // how the expected bytes are built.
  ASSERT_THAT(id.size(), testing::AllOf(testing::Gt(8u), testing::Lt(32u)));
  EXPECT_EQ(batch.body,
            "\x91\x93\xa1"
            "e\x92\x92\xa1n\xa2-5\x92\xa1x\xa4"
            "0.25" +
                std::string(1, static_cast<char>(0xa0 + id.size())) + id);
  // The carriage return and the space in the token "t\r k" must not reach the header.
  EXPECT_EQ(batch.Header("authorization"), "Bearer tk");
  EXPECT_EQ(batch.Header("content-type"), "application/x-msgpack");
}

TEST(MessagePack, ReadsShortLongAndNilRecords) {
  // The nil user id replaces "old" with an empty text, while the batch size, which the short
  // record does not reach, keeps the 10 passed in.
  const auto brief = UnpackMessage<LoginResponse>("\x93\xa1t\x05\xc0", {.userId = "old", .logBatchSize = 10});
  EXPECT_EQ(std::tie(brief->accessToken, brief->utcTime, brief->userId, brief->logBatchSize),
            std::tuple("t", 5, "", 10));
  EXPECT_TRUE(UnpackMessage<LoginResponse>("\x9b\xa0\x01\xa0\x01\x01\x01\xc2\xc2\xc3\x91\x01\xa1z")->allowTracking);
  EXPECT_FALSE(UnpackMessage<LoginResponse>("\xc0"));
  EXPECT_EQ(UnpackMessage<Parameter>("\x91\xa1n"), Parameter("n", ""));
  EXPECT_EQ(PackMessage(EventBatch{{"e"}}),
            "\x91\x93\xa1"
            "e\x90\xa0");
  // What a client without ids sends.
  EXPECT_EQ(UnpackMessage<EventBatch>("\x91\x92\xa1"
                                      "e\x90")
                ->at(0)
                .eventId,
            "");
  // The last field, true, is not sent: the array holds seven values and ends with 300, which is
  // 0x012c.
  EXPECT_EQ(PackMessage(MailBoxItem{"i", "t", "b", MailContentType::Reward, "r", "l", 300, true}),
            "\x97\xa1i\xa1t\xa1"
            "b\x02\xa1r\xa1l\xcd\x01\x2c");
}

TEST(MessagePack, RefusesWhatIsNotTheLayout) {
  // The nested arrays follow nine well-formed fields, so even a value past the known ones must be
  // refused before its depth exhausts the stack.
  const std::string tooDeep = "\x9a\xa0\x01\xa0\x01\x01\x01\xc2\xc2\xc3" + std::string(100'000, '\x91') + "\x01";
  for (const std::string& bytes : {""s, "\x01"s, "\x91\x01"s, "\x92\xa1t"s, "\xdd\xff\xff\xff\xff"s, tooDeep})
    EXPECT_ANY_THROW(UnpackMessage<LoginResponse>(bytes)) << bytes.size();
}

TEST(RowTexts, SplitAtBarsAndForgiveBadNumbers) {
  const auto player = [](const char* row) { return std::pair(UserData(row).score, UserData(row).isSelf); };
  EXPECT_EQ(player("u|Ann|a|70"), std::pair(70, false));
  // 5000000000 does not fit the player's score and becomes 0, though the leaderboard below keeps
  // it. The bar at the end adds an empty fifth part, which is enough to mark the player as self.
  EXPECT_EQ(player("u|Ann|a|5000000000|"), std::pair(0, true));
  EXPECT_EQ(UserData("u|Ann").userName, "Ann");
  EXPECT_EQ(LeaderboardItem("PT|Portugal|u|Ann|a|5000000000").score, 5'000'000'000);
  EXPECT_TRUE(LeaderboardItem("PT|Portugal|u|Ann|a|1|0").isSelf);
  EXPECT_FALSE(LeaderboardItem("PT|Portugal|u|Ann|a|1|1").isSelf);

  const EventData event(json::Parse<EventRawData>(R"({"id":"e","rewards":[{"topRange":"1"},{"topRange":"2|5"}]})"));
  EXPECT_EQ(event.id, "e");
  // A range without a bar leaves toTop at 0.
  EXPECT_EQ(std::tie(event.rewards[0].toTop, event.rewards[1].fromTop, event.rewards[1].toTop), std::tuple(0, 2, 5));
}

TEST_F(WireTest, ACreativesNameCannotLeaveItsFolder) {
  StartCore();
  std::filesystem::create_directories(AdsItem::CreativeFolder());
  // The file exists before either check, so the first one shows that a plain name is found.
  Disk().Write(AdsItem::CreativeFolder() / "a.png", "x");
  EXPECT_TRUE(AdsItem{.name = "a.png"}.IsAdsAvaiable());
  EXPECT_FALSE(AdsItem{.name = "../adinhouse/a.png"}.IsAdsAvaiable());
}

}  // namespace
}  // namespace tavora::vek
