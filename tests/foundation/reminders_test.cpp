#include "platform/notifications.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

class RemindersTest : public GameTest {
 protected:
  static constexpr double kUntilPlanned = 8;

  void SetClock(int hour, int minute = 0) { options.game.clock = WallClock(*DateTime::From(2026, 3, 5, hour, minute)); }

  /// "id day hh:mm" of each.
  static Lines Planned() {
    Lines lines;
    for (const Notification& planned : static_cast<StandInNotifications&>(Service<Notifications>()).Scheduled()) {
      const DateTime when = planned.deliveryTime;
      lines.push_back(fmt::format("{} {} {:02}:{:02}", planned.id, when.Day(), when.Hour(), when.Minute()));
    }
    return lines;
  }
};

TEST_F(RemindersTest, ADailyReminderNeedsThreeHoursOfLead) {
  struct Case {
    int hour, minute;
    Lines daily;
  };
  const Case cases[] = {
      {5, 0, {"8 5 08:30", "12 5 11:55", "20 5 20:30"}},
      {6, 0, {"12 5 11:55", "20 5 20:30"}},
      {10, 0, {"8 6 08:30", "20 5 20:30"}},
      {18, 0, {"8 6 08:30", "12 6 11:55"}},
      {20, 31, {"8 6 08:30", "12 6 11:55", "20 6 20:30"}},
  };
  for (auto [hour, minute, expected] : cases) {
    SetClock(hour, minute);
    StartGame();
    driver->Wait(kUntilPlanned);
    expected.insert(expected.end(), {"3 8 20:00", "7 12 20:00", "15 20 20:00"});
    EXPECT_THAT(Planned(), testing::UnorderedElementsAreArray(expected)) << "at " << hour;
    Kill();
    std::filesystem::remove_all(DataPath());
  }
}

TEST_F(RemindersTest, FullEnergyIsAnnouncedOnlyInWakingHours) {
  SetClock(21);
  StartAtLevel(3);
  driver->Wait(kUntilPlanned);
  const auto returnWithEnergyFullIn = [&](double hours) {
    GoTo(kMergeScene);
    const int missing = static_cast<int>(hours * kSecondsPerHour / DataController::ENERGY_COOLDOWN);
    Store().AddEnergy(DataController::ENERGY_MAX - missing - Store().Energy(), false);
    GoTo(kDecorationScene);
  };
  returnWithEnergyFullIn(1.5);
  EXPECT_THAT(Planned(), Contains(StartsWith("1 5 22:3")));
  returnWithEnergyFullIn(2.5);
  EXPECT_THAT(Planned(), Not(Contains(StartsWith("1 "))));
}

}  // namespace
}  // namespace tavora
