/*
 * Boots the whole game with the SDK inside it, once on the backend it brings along and once on a
 * separate TestServer named in the options, and checks what reaches the player or the server.
 */
#include "sdk/bridge/api_controller.h"
#include "sdk/sdk_fixture.h"
#include "support/game_fixture.h"

namespace tavora::vek {
namespace {

using BridgeTest = GameTest;

TEST_F(BridgeTest, AFreshMachineLogsInToItsOwnBackend) {
  StartGame();
  EXPECT_TRUE(VekCore::Instance().IsNewUser());
  EXPECT_NEAR(VekCore::Instance().GetServerUtcTime() - DateTime::UtcNow(), 0, 0.1);
  std::string gift;
  APIController::Instance().CheckGiftCode(
      "WELCOME", [&](const std::string& text) { gift = text; }, nullptr);
  driver->Wait(0.1);
  EXPECT_THAT(gift, testing::HasSubstr(R"("Items":[{"Key")"));
  std::vector<std::string> segments;
  // The counts sit on both sides of the band edges, and an upper edge belongs to its band. The two
  // scales part at 11, which gives Int10+ but Rw20; rewards reach Rw20+ only at 21.
  for (const int shown : {0, 4, 10, 11, 20, 21}) {
    Store().interstitialCount = Store().rewardsCount = shown;
    segments.push_back(APIController::GetTypeInter() + " " + APIController::GetTypeReward());
  }
  EXPECT_THAT(segments,
              testing::ElementsAre("Int3 Rw3", "Int5 Rw5", "Int10 Rw10", "Int10+ Rw20", "Int10+ Rw20", "Int10+ Rw20+"));
  Restart();
  EXPECT_TRUE(VekCore::Instance().IsLoggedIn());
  EXPECT_FALSE(VekCore::Instance().IsNewUser());
}

TEST_F(BridgeTest, PlayReachesTheNamedBackendWithThePlayersSegment) {
  const Path serverFolder = DataPath() / "server";
  std::filesystem::create_directories(serverFolder);
  const TestServer server(serverFolder);
  options.game.backendUrl = server.Url();
  beforeBoot = [] { Device().uniqueId = "tester"; };
  StartGame();
  driver->Wait(31);
  Store().interstitialCount = 11;
  Store().rewardsCount = 20;
  APIController::Instance().LogResourceSpend("Gem", "shop", 5);
  VekCore::Instance().SendAppInfo();
  driver->Away(1);
  driver->Wait(0.1);

  // With a named backend the built-in one leaves no state file in the data folder.
  EXPECT_FALSE(std::filesystem::exists(DataPath() / backend::Backend::kStateFile));
  // The segment is taken when an event is logged: this one came before the counts were raised, so
  // it has Int3 and Rw3, while the later resource event has 11 and 20 shown.
  EXPECT_EQ(Describe(server.Events("level_log").at(0)),
            "currentLevel=1 levelStatus=start duration=0 group=Int3 subGroup=Rw3 userType=0");
  EXPECT_EQ(
      Describe(server.Events("resource_log").back()),
      "targetLevel=1 flowType=2 currency=Gem source= sourceDetail=shop amount=5 group=Int10+ subGroup=Rw20 userType=0");
  EXPECT_THAT(Describe(server.Events("counter_log").back()), testing::StartsWith("counterType=scene_active"));
  EXPECT_THAT(server.Requests(kSetPropertiesPath),
              testing::Contains(testing::Field(&backend::Request::body, R"({"vekid":"stand-in-tester"})")));
  EXPECT_THAT(server.Requests("/api/tester").back().body, testing::HasSubstr(R"("environment":"Production")"));
  // The game must stop here, while the server, a local of this test, still exists.
  Kill();
}

}  // namespace
}  // namespace tavora::vek
