// The reports that are not events, through a server that fails them and a game that quits or dies meanwhile.
#include "sdk/apps/vek_user.h"
#include "sdk/sdk_fixture.h"

namespace tavora::vek {
namespace {

using testing::ElementsAre;

class ReportsTest : public SdkTest {
 protected:
  /// A new run on the same data folder.
  void Relaunch() {
    Kill();
    LogIn();
  }
};

TEST_F(ReportsTest, TheWholeSessionTimeArrivesThroughFailuresAQuitAndAKill) {
  const backend::Reply failures[] = {{500}, {401}, {600, R"({"Message":"Back soon"})"}};
  for (const backend::Reply& failure : failures) {
    LogIn();
    const std::int64_t before = server.Player().secondsPlayed;
    server.FailFirst(kSessionTimePath, 3, failure);
    driver->Wait(100);
    driver->Away(10);
    driver->Wait(67);
    driver->Away(10);
    driver->Wait(5);
    Quit();
    LogIn();
    driver->Wait(3);
    driver->Away(10);
    Relaunch();
    driver->Wait(600);
    EXPECT_EQ(server.Player().secondsPlayed - before, 175) << failure.status;
    Kill();
  }
}

TEST_F(ReportsTest, TheLastValueOfEveryPropertyArrivesThroughFailuresAndAKill) {
  LogIn();
  server.FailFirst(kSetPropertiesPath, 5, {500});
  VekUser::SetUserProperties(PropertyMap{{"lang", "EN"}, {"vekid", "device-1"}});
  driver->Wait(1);
  VekUser::SetUserProperties(PropertyMap{{"lang", "DE"}});
  driver->Wait(2);
  Relaunch();
  VekUser::SetUserProperties(PropertyMap{{"userType", 3}});
  driver->Wait(120);
  const auto properties = server.Player().properties;
  EXPECT_EQ(properties.at("lang"), "DE");
  EXPECT_EQ(properties.at("vekid"), "device-1");
  EXPECT_EQ(properties.at("userType"), 3);
}

}  // namespace
}  // namespace tavora::vek
