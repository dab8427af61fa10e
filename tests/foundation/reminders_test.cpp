#include "platform/notifications.h"
#include "sdk/sdk_fixture.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

class RemindersTest : public GameTest {
 protected:
  static constexpr double kUntilPlanned = 8;

  // Takes effect at the next start, since it only changes the options. With the date fixed at 5
  // March, a planned day of 6 means tomorrow.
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
  // A time less than three hours ahead is dropped for the day, not moved: at 6:00, 08:30 is 2.5
  // hours off, so id 8 is missing. A time already past moves to tomorrow: at 10:00, id 8 stands on
  // day 6, while 11:55 is too near and id 12 is missing.
  const Case cases[] = {
      {5, 0, {"8 5 08:30", "12 5 11:55", "20 5 20:30"}},
      {6, 0, {"12 5 11:55", "20 5 20:30"}},
      {10, 0, {"8 6 08:30", "20 5 20:30"}},
      {18, 0, {"8 6 08:30", "12 6 11:55"}},
      {20, 31, {"8 6 08:30", "12 6 11:55", "20 6 20:30"}},
  };
  // Copies each case, because the list of expected lines grows below while the table is const.
  for (auto [hour, minute, expected] : cases) {
    SetClock(hour, minute);
    StartGame();
    driver->Wait(kUntilPlanned);
    // These three do not depend on the hour: ids 3, 7 and 15 fall that many days after the 5th, at
    // 20:00.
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
    // One unit of energy takes ENERGY_COOLDOWN seconds to return, so the hours are turned into the
    // number of units to leave missing.
    const int missing = static_cast<int>(hours * kSecondsPerHour / DataController::ENERGY_COOLDOWN);
    Store().AddEnergy(DataController::ENERGY_MAX - missing - Store().Energy(), false);
    GoTo(kDecorationScene);
  };
  returnWithEnergyFullIn(1.5);
  // 21:00 plus 1.5 hours is about 22:30. The cut-off minute lets the seconds already played push
  // it as far as 22:39. With 2.5 hours it would be about 23:30, and nothing may be planned.
  EXPECT_THAT(Planned(), Contains(StartsWith("1 5 22:3")));
  returnWithEnergyFullIn(2.5);
  EXPECT_THAT(Planned(), Not(Contains(StartsWith("1 "))));
}

TEST_F(RemindersTest, EachDueReminderShowsInTurnWhileRunningAfterThePlayerWasAwayAndAtLaunch) {
  StartAtLevel(3);
  driver->Wait(kUntilPlanned);
  const auto plan = [](int number, double inSeconds) {
    // Ids above 100 keep these apart from the ids that the game plans itself.
    Service<Notifications>().Schedule({.id = 100 + number,
                                       .title = fmt::format("Reminder {}", number),
                                       .deliveryTime = DateTime::Now().AddSeconds(inSeconds)});
  };
  // The titles of ours, in the order in which their banners showed.
  const auto shown = [&](double seconds) {
    Lines titles;
    for (double waited = 0; waited < seconds; waited += 0.25) {
      driver->Wait(0.25);
      const std::string title = driver->Find("NotificationBanner") ? driver->TextOf("NotificationBanner") : "";
      // A banner stays up over several samples, so a title counts only when it differs from the
      // last one. Banners with other titles, such as the game's own, are passed over.
      if (title.starts_with("Reminder") && (titles.empty() || titles.back() != title)) titles.push_back(title);
    }
    return titles;
  };
  plan(1, 2);
  EXPECT_THAT(shown(10), ElementsAre("Reminder 1")) << "while the game runs";
  plan(2, 60);
  plan(3, 120);
  // Both reminders, at 60 and 120 seconds, fall due within the 300 seconds away, yet their banners
  // must come one after the other.
  driver->Away(300);
  EXPECT_THAT(shown(20), ElementsAre("Reminder 2", "Reminder 3")) << "after a pause";
  plan(4, 60);
  plan(5, 90);
  Restart(300);
  EXPECT_THAT(shown(20), ElementsAre("Reminder 4", "Reminder 5")) << "at launch";
}

// The energy reminder, planned in the restaurant, falls due on the board, in two languages; each tap on its banner
// opens the game from it, as a tap on a phone's notification does.
TEST_F(RemindersTest, ATapOnADueReminderReportsItAndPutsItAway) {
  const Path serverFolder = DataPath() / "server";
  std::filesystem::create_directories(serverFolder);
  // The server has to run before the game starts, because its address goes into the start options.
  const vek::TestServer server(serverFolder);
  options.game.backendUrl = server.Url();
  StartAtLevel(3);
  driver->Wait(kUntilPlanned);
  Lines clicks;
  for (const char* language : {"EN", "JP"}) {
    Locale().SetLanguage(language);
    GoTo(kMergeScene);
    // One unit short of full, so the reminder planned on the return to the decoration scene is due
    // after a single cooldown.
    Store().AddEnergy(DataController::ENERGY_MAX - 1 - Store().Energy(), false);
    GoTo(kDecorationScene);
    driver->Wait(DataController::ENERGY_COOLDOWN - 10);
    GoTo(kMergeScene);
    ASSERT_TRUE(
        driver->WaitUntil([&] { return driver->Find("NotificationBanner"); }, DataController::ENERGY_COOLDOWN + 5));
    driver->Wait(1);
    EXPECT_EQ(driver->TextOf("NotificationBanner/Lines/title"), Tr("txt_Noti_EnergyFull_title"));
    clicks.push_back("channelId=reminder_channel1 notificationId=1 data= title=" + Tr("txt_Noti_EnergyFull_title"));
    Shot(fmt::format("reminder_banner_{}", language));
    driver->Tap("NotificationBanner");
    EXPECT_FALSE(driver->Find("NotificationBanner")) << "the banner goes at once";
  }
  ASSERT_TRUE(driver->WaitUntil([&] { return server.Events("notification_local_click").size() == 2; }, 5));
  Lines reported;
  // Each description is cut to the length of its expected text, so whatever follows the title is
  // not compared. The size of the list so far is the index of the click at hand.
  for (const vek::EventItem& click : server.Events("notification_local_click"))
    reported.push_back(vek::Describe(click).substr(0, clicks.at(reported.size()).size()));
  EXPECT_EQ(reported, clicks);
}

// The banner draws an emoji that the game has a picture for as that picture, and leaves out the others.
TEST_F(RemindersTest, ABannerShowsTheEmojiThatTheGameHasPicturesFor) {
  StartAtLevel(3);
  Service<Notifications>().Schedule({.id = 100,
                                     .title = "Ready to go back? 🙋‍‍♂️🙋‍♀️",
                                     .body = "Let's bake! 🥐🥐🥐",
                                     .deliveryTime = DateTime::Now().AddSeconds(1)});
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("NotificationBanner"); }, 5));
  driver->Wait(0.5);
  Text& detail = *driver->Get("NotificationBanner/Lines/detail").Get<Text>();
  EXPECT_EQ(std::ranges::count_if(detail.Characters(), [](const Character& c) { return c.sprite != nullptr; }), 3);
  // Both emoji of the title are left out and only the space before them remains, while the three
  // in the body become three sprites.
  EXPECT_EQ(driver->TextOf("NotificationBanner/Lines/title"), "Ready to go back? ");
  Shot("reminder_banner_emoji");
}

TEST_F(RemindersTest, TheChannelsCarryTheirSettings) {
  StartGame();
  const auto& channels = static_cast<StandInNotifications&>(Service<Notifications>()).channels;
  // Stops here on a wrong count, as the loop would pass without a check if there were no channels.
  ASSERT_EQ(channels.size(), 3u);
  for (const NotificationChannel& channel : channels) {
    EXPECT_EQ(channel.style, NotificationChannel::Style::Popup) << channel.id;
    EXPECT_TRUE(channel.showsBadge && channel.enableVibration && !channel.enableLights && !channel.highPriority);
    EXPECT_EQ(channel.privacy, NotificationChannel::Privacy::Public);
    EXPECT_EQ(channel.vibrationPattern, (std::vector<int>{0, 100}));
  }
}

}  // namespace
}  // namespace tavora
