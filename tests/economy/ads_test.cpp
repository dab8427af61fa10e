#include "economy/ads/ads_controller.h"
#include "economy/ads/banner_clearance.h"
#include "economy/ads/player_classify_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "platform/ad_mediation.h"
#include "progression/tutorial/tutorial.h"
#include "scenes/kit/kit.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

constexpr const char* kSpent = PlayerClassifyController::TOTAL_IAP_SPENDED;

class Advertising : public GameTest {
 protected:
  Advertising() {
    PlayerClassifyData table;
    // Video is listed twice; the quota test expects the later entry to hold, with two views and a
    // cooldown of 600 seconds.
    table.adsSettingsCollection.assign(7, {{{"Video", 9, 0}, {"Video", 2, 600}}});
    table.adsFullConditions.assign(7, {.ToMapCount = 2, .DoneLevelCount = 5, .DecorCount = 1, .TimeCheck = 300});
    table.LevelBannerAds = 8;
    SetTable("Player_Classify_Data", json::Dump(table));
    StartAtLevel(8);
    driver->Wait(1);
  }
  static StandInAdMediation& Network() { return static_cast<StandInAdMediation&>(Service<AdMediation>()); }
  static void Pass(double seconds) { World::Current().wallClock.Advance(seconds); }
  static void Become(int level, float spent) {
    Store().GetGameData().Level = level;
    Prefs().SetFloat(kSpent, spent);
  }
  // The gems go to the store through grant, while present and closed depend on the asker: they
  // stay silent once it is destroyed.
  bool Offer(Ref<const Tracked> asker) {
    return Ads().WatchVideo({.placement = "Video",
                             .grant = [] { Store().AddGem(5); },
                             .asker = asker,
                             .present = [this] { heard += "paid "; },
                             .closed = [this] { heard += "closed "; }});
  }

  std::string heard;
};

TEST_F(Advertising, TheClassFollowsSpendingBeforeLevel) {
  // The rows sit close to the limits: level 6 gives class 0 and level 7 gives 1, while 0.98 spent
  // changes nothing and 0.99 gives class 4 even at level 1.
  const std::tuple<int, float, int> cases[] = {{6, 0, 0},     {7, 0, 1},      {14, 0.98f, 1}, {15, 0, 2},    {21, 0, 3},
                                               {1, 0.99f, 4}, {30, 9.98f, 4}, {1, 9.99f, 5},  {1, 19.99f, 6}};
  for (const auto& [level, spent, playerClass] : cases) {
    Become(level, spent);
    EXPECT_EQ(PlayerClassifyController::Instance().GetPlayerClassifyLevel(), playerClass) << level << " " << spent;
  }
}

TEST_F(Advertising, QuotaAndCooldownGoByTheDayAndTheLastView) {
  // After 599.1 seconds 0.9 remain, which is reported as 0 whole seconds although the video may
  // not be shown yet. With two views the quota stays spent even when the cooldown is over, until
  // the next day clears it.
  const struct {
    int views;
    double secondsLater;
    bool withinQuota, canShow;
    int cooldown;
  } cases[] = {{1, 0, true, false, 600},  {1, 599.1, true, false, 0},         {1, 600.5, true, true, 0},
               {2, 601, false, false, 0}, {2, kSecondsPerDay, true, true, 0}, {2, 365 * kSecondsPerDay, true, true, 0}};
  for (const auto& row : cases) {
    // Every row starts again at 10:00, so the short waits stay within the day and do not renew the
    // quota.
    World::Current().wallClock = WallClock(*DateTime::From(2026, 3, 5, 10));
    Ads().ResetData();
    for (int i = 0; i < row.views; ++i) Ads().OnWatchAdsCompleted("Video");
    Pass(row.secondsLater);
    SCOPED_TRACE(row.secondsLater);
    EXPECT_EQ(Ads().CanShowAdsWithQuota("Video"), row.withinQuota);
    EXPECT_EQ(Ads().CanShowAds("Video"), row.canShow);
    EXPECT_EQ(Ads().GetAdsCooldownSecond("Video"), row.cooldown);
  }
  EXPECT_FALSE(Ads().HasCooldown("Video"));
  EXPECT_TRUE(Ads().CanShowAds("Video")) << "asking for the cooldown forgets a count of long ago";

  // A placement that the class does not list keeps its count, under the default rule of one view.
  Ads().OnWatchAdsCompleted("Unlisted");
  EXPECT_FALSE(Ads().CanShowAds("Unlisted"));
}

TEST_F(Advertising, InterstitialsArePacedByClassActionsAndTime) {
  Network().LoadInterstitial();
  // The first row meets all conditions and each later one breaks a single one. A toMap of 2 is not
  // enough, as the limit of 2 has to be passed.
  const struct {
    int level;
    float spent;
    int toMap;
    double sinceLast, sinceAdFree;
    bool ready;
  } cases[] = {{8, 0, 3, 400, 1900, true},  {8, 0, 2, 400, 1900, false}, {6, 0, 3, 400, 1900, false},
               {8, 1, 3, 400, 1900, false}, {8, 0, 3, 200, 1900, false}, {8, 0, 3, 400, 1700, false}};
  const Moment now = Clock::Now();
  for (const auto& row : cases) {
    Become(row.level, row.spent);
    Ads().currentToMapCount = row.toMap;
    Ads().interstitialTimeStamp = now.Earlier(row.sinceLast);
    Clock::WritePref(AdsController::kAdFreeSinceKey, now.Earlier(row.sinceAdFree));
    EXPECT_EQ(Ads().IsInterstitialReady(), row.ready) << &row - cases;
  }
}

TEST_F(Advertising, AnInterstitialHoldsTheFollowUpUntilItCloses) {
  int followUps = 0;
  const auto act = [&] {
    return Ads().AfterInterstitial(&AdsController::currentDecorCount, "Decor", [&] { ++followUps; });
  };
  Ads().currentToMapCount = 2;
  Ads().currentDoneLevelCount = 4;
  ASSERT_TRUE(driver->WaitUntil([] { return Network().IsInterstitialReady(); }, 31));
  // With a limit of 1, the first action runs its follow-up at once; the second passes the limit,
  // shows the ad and keeps its follow-up back.
  EXPECT_FALSE(act());
  EXPECT_TRUE(act());
  driver->Wait(0.5);
  Shot("interstitial");
  EXPECT_EQ(followUps, 1);

  driver->Tap("BtnCloseAd");
  Network().onEvent(AdEvent::InterstitialClosed);
  EXPECT_EQ(followUps, 2);
  EXPECT_EQ(Ads().currentDecorCount + Ads().currentToMapCount, 0);
  EXPECT_EQ(Ads().currentDoneLevelCount, 4);
  EXPECT_EQ(Events("ad_impression").size(), 1u);
}

TEST_F(Advertising, AVideoWatchedToItsEndPaysOnceAndDurably) {
  const int gems = Store().Gem();
  ASSERT_TRUE(Offer(Store()));
  EXPECT_FALSE(Offer(Store())) << "one is showing";
  driver->Wait(3.1);
  Shot("video");
  driver->Tap("BtnCloseAd");
  Network().onEvent(AdEvent::VideoClosed);
  EXPECT_EQ(heard, "paid closed ");
  EXPECT_EQ(Events("ads_viewed").size(), 1u);

  // The restart shows that the gems and the count of views had been stored, not just held in
  // memory.
  Kill();
  StartGame();
  EXPECT_EQ(Store().Gem(), gems + 5);
  EXPECT_EQ(Ads().GetAdsDataByName("Video").adsCount, 1);
}

TEST_F(Advertising, AVideoPaysNothingWhenClosedEarlyRewardedLateOrNotShown) {
  const int gems = Store().Gem();
  for (const double seconds : {2.0, 3.1}) {
    // Round one closes at 2 seconds, before the end. Round two watches it all, but the reward is
    // told to come after the close, which is too late to pay.
    Network().rewardAfterClose = seconds > StandInAdMediation::kVideoSeconds;
    Offer(Store());
    driver->Wait(seconds);
    driver->Tap("BtnCloseAd");
    Network().onEvent(AdEvent::VideoClosed);
  }
  Network().failShows = true;
  Offer(Store());
  driver->Wait(4);
  EXPECT_EQ(heard, "closed closed ");
  EXPECT_EQ(Store().Gem(), gems);
  // One counted view would start the cooldown of 600 seconds, so this shows that none was counted.
  EXPECT_TRUE(Ads().CanShowAds("Video"));
}

TEST_F(Advertising, AVideoPaysWhenItsPanelHasGone) {
  const int gems = Store().Gem();
  Node& panel = Scenes().Active().AddChild("Panel");
  Offer(panel);
  panel.Destroy();
  driver->Wait(3.1);
  driver->Tap("BtnCloseAd");
  EXPECT_EQ(Store().Gem(), gems + 5);
  EXPECT_EQ(heard, "");
}

// The panel's first opening brings its tutorial, which must not take the screen from under the video; the video
// closes the panel as it ends, and the tutorial goes with it, never pointing into the closing panel.
TEST_F(Advertising, ATutorialWaitsForTheVideoToCloseAndGoesWithItsPanel) {
  std::erase(Store().GetGameData().Tutorials, "FirstBuyEnergy");
  const int energy = Store().Energy();
  driver->Tap("BtnEnergy");
  driver->Tap("watchAdsBtn");
  driver->Wait(StandInAdMediation::kVideoSeconds + 0.1);
  EXPECT_EQ(Tutorial::Showing(), nullptr);

  driver->Tap("BtnCloseAd");
  EXPECT_FALSE(driver->WaitUntil(Tutorial::Showing, 2)) << "its panel closed with the video";
  EXPECT_FALSE(FindInScenes<Tutorial>()) << "and it ended";
  EXPECT_EQ(Store().Energy(), energy + 20);
}

TEST_F(Advertising, TheBannerFollowsThePolicyAndBarsGiveWayToIt) {
  Node& bar = kit::Box(kit::Screen(Scenes().Active(), "Hud"), "Bar").Pin(kit::kBottom).With<BannerClearance>(20, 120);
  // Level 7 is under LevelBannerAds, and spending 5 puts the player in class 4. Shown and hidden
  // rows alternate, so the bar must move back down as well.
  const std::tuple<int, float, bool> cases[] = {{8, 0, true}, {7, 0, false}, {21, 0, true}, {21, 5, false}};
  for (const auto& [level, spent, shown] : cases) {
    Become(level, spent);
    Ads().ShowBannerAds();
    driver->Wait(0.1);
    if (shown) Shot("banner");
    EXPECT_EQ(driver->Find("BannerAd") != nullptr, shown) << level;
    EXPECT_EQ(bar.anchoredPosition.y, shown ? 120 : 20) << level;
  }

  // The network asks for a banner when it starts, and may answer in the ad-free spell that a video has earned.
  Become(8, 0);
  // Stamps the start of the ad-free spell with the present, so the banner that loads next must
  // stay hidden.
  Prefs().SetFloat(AdsController::kAdFreeSinceKey, static_cast<float>(Clock::Now().local));
  Network().LoadBanner();
  driver->Wait(0.1);
  EXPECT_FALSE(driver->Find("BannerAd"));
  EXPECT_EQ(bar.anchoredPosition.y, 20);
}

}  // namespace
}  // namespace tavora
