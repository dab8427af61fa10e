/*
 * Plays an event pass through its season on a clock the tests move: introduction, tickets, claims,
 * gold pass and end. The fixture replaces the season, level and task tables before the game
 * starts, and its start helpers write the preferences and progress that the pass then finds. The
 * tests combine taps and screen texts with direct calls such as AwardTickets, Claim and StatusOf,
 * so the display is checked against the stored state. Restart with a number of seconds continues
 * on a later day, while Kill followed by StartGame shows what the save kept. Only the time format
 * test at the end runs without a game.
 */
#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_panel_controller.h"
#include "economy/pass/item_event_pass_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_rules.h"
#include "economy/store/iap_pack_helper.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/pass_perks.h"
#include "foundation/ui/display_item.h"
#include "platform/in_app_store.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

using namespace event_pass;

// The tables in the EventPass constructor are written for this level: the Level_Data row, the
// milestone and the 0_8 task ids change together with it.
constexpr int kOpeningLevel = 8;
// Has to stay equal to the last requirement in Levels(), which is 10 * kLevelCount.
constexpr int kLastRequirement = 300;

/// Ten tickets a level.
ItemEventPassDataDefaults Levels() {
  ItemEventPassDataDefaults table;
  auto& levels = table.ItemEventPass;
  // Requirements are running totals, not a price for each row: index 0 needs 10 tickets and index
  // 20 needs 210. Rows are addressed by index from here on, so level 1 is row 0.
  for (int level = 1; level <= kLevelCount; ++level) levels.push_back({10 * level, {{{"Coin", 5}}}, {{{"Gem", 7}}}});
  // The tests count on these amounts. Row 0 pays 20 coins and three items on the free track, and
  // its paid reward raises the energy cap. The paid reward of row 9 brings the premium customer.
  levels[0].itemFree.items = {{"Coin", 20}, {"23_6_1", 3}};
  levels[0].itemVip.items = {{"UprgadeEnergy", 1}};
  levels[1].itemVip.items = {{"Gem", 10}, {"107_6_1", 1}};
  levels[2].itemVip.items = {{"Energy", 50}, {"210_4_4", 1}, {"201_7_1", 2}};
  levels[9].itemVip.items = {{"NewCustomer", 1}};
  return table;
}

class EventPass : public GameTest {
 protected:
  EventPass() {
    // This window is open for decades, so a test that keeps this table sees the pass end by its
    // own running time and not by the window.
    SetTable("event_pass_data", R"({"active":true,"dayStart":"2020/01/01 10:00","dayEnd":"2099/01/01"})");
    SetTable("item_event_pass_data", json::Dump(Levels()));
    // Start() puts a 2_1_1 on the board but no 5_1_6, so just the first of these tasks can be
    // finished.
    SetTable("task_data", R"([
      {"TaskID":"0_8_1","TaskType":1,"FunitureID":"1_105","CompleteCondition":[{"Key":"2_1_1","Value":"1"}]},
      {"TaskID":"0_8_2","TaskType":1,"FunitureID":"1_105","CompleteCondition":[{"Key":"5_1_6","Value":"1"}]}])");
    SetTable("Level_Data", R"([{"Level":8,"TaskRequire":["0_8_1","0_8_2"],"FunitureID":"1_105_1"}])");
    SetTable("Milestones_Data", R"([{"ID":1,"LevelRequire":[7,8,9]}])");
    SetTable("DailyTask", "[]");
  }

  void Start(const std::function<void(GameData&)>& prepare) {
    StartAtLevel(kOpeningLevel, [&](GameData& record) {
      // A known board, an empty queue and no gold let the tests compare exact amounts after a
      // claim. The caller's prepare runs last and can override all of this.
      record.IIDOnBoard = {Item("1_2_4", 4, 3), Item("2_1_1", 1, 0)};
      record.ListItemInQueue.clear();
      Store().SetGold(0);
      prepare(record);
    });
    driver->Wait(0.5);
  }
  void StartBeforeIntroduction() {
    Start([](GameData& record) {
      // With the introduction taken out of the record and this flag set, the pass introduces
      // itself once the game is up.
      std::erase(record.Tutorials, kIntroduction);
      Prefs().SetInt("CanShowEventPass", 1);
    });
  }
  /// In a running season, whose panel last showed `seen` tickets.
  void StartWithTickets(int tickets, int seen) {
    // The order matters: the old count is stored and marked as seen before the difference is
    // awarded. With 54 tickets and 32 seen, the panel still has 22 to play.
    Start([=](GameData&) {
      SetPhase(Phase::Running);
      EventPassController::SetPackLifeTimeAndTimeStamp();
      Prefs().SetInt("FirstOpenEventPass", 1);
      StoreTickets(seen);
      MarkProgressSeen();
      AwardTickets(tickets - seen, {});
    });
    DismissOffers();
  }
  void DismissOffers() {
    driver->Wait(0.5);
    // Popups that open by themselves at launch would lie over the pass and take its taps. The
    // frame afterwards lets their removal take effect before a test goes on.
    for (auto* popup : FindAllInScenes<PopupFrame>()) popup->GetNode().Destroy();
    driver->Frame();
  }
  void TapAndSettle(const Node& node) {
    driver->Tap(node);
    // Leaves time for a panel to open or close, so that the next tap meets a settled screen.
    driver->Wait(0.6);
  }
  void TapAndSettle(std::string_view name) { TapAndSettle(driver->Get(name)); }
  void Buy() {
    TapAndSettle("BtnBuyGoldPass");
    TapAndSettle("BtnStoreBuy");
  }
  void ClaimPaid(int level) {
    // A row outside the visible part of the list cannot be tapped, so the list is scrolled to it
    // first.
    List().SetOffset(List().OffsetOf(Row(level).GetNode()));
    TapAndSettle(Row(level).btnClaimVipReward->GetNode());
    TapAndSettle("BtnCloseReward");
  }
  // Panel() dereferences what it finds, so the pass panel must be open. Row() and List() go
  // through it and need the same.
  static EventPassPanelController& Panel() { return *Ref(FindInScenes<EventPassPanelController>()); }
  static ItemEventPassController& Row(int level) { return *Panel().EventPassItems.at(level); }
  static ScrollView& List() { return *Panel().tfContent->GetInParents<ScrollView>(); }
  // Counts the images of that name present at this moment, so it has to be called before the
  // flying ones land.
  static int Flying(std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(FindAllInScenes<Image>(), [&](Image* image) { return image->GetNode().name == name; }));
  }
};

TEST_F(EventPass, ASeasonFromIntroductionToEnd) {
  StartBeforeIntroduction();
  driver->Wait(0.5);
  Shot("pass_info");
  TapAndSettle("BtnCloseInfo");
  // The countdown drops what is below an hour. Right at the start it can still read 20 days, and a
  // moment later 19 days and 23 hours.
  EXPECT_THAT(driver->TextOf("EventPassPanel/Body/Banner/Season/Countdown"), testing::AnyOf(" 19d23h", " 20d00h"));
  TapAndSettle("EventPassPanel/Body/BtnClose");

  // A day later the pass is running, but its panel must not open by itself again.
  Restart(kSecondsPerDay);
  EXPECT_EQ(driver->Find("EventPassPanel"), nullptr);
  GoTo(kMergeScene);
  driver->Wait(0.5);
  EXPECT_EQ(driver->Find("cheatBtnPass"), nullptr);
  TapAndSettle("BtnFinish");
  EXPECT_EQ(driver->TextOf("txtCountTicket"), "1/10");
  EXPECT_EQ(Flying("Prop"), 1);
  EXPECT_EQ(driver->Find("BtnEventPass/noti"), nullptr);

  // The second award comes in the middle of the first one's glide.
  AwardTickets(60, {});
  // The first award is still gliding here. One ticket from the task plus 60 and 43 makes 104: ten
  // full rows, so the medal shows 11 and the bar 4/10. An award lost or counted twice would change
  // both texts.
  driver->Wait(0.3);
  AwardTickets(43, {});
  driver->Wait(3);
  EXPECT_EQ(driver->TextOf("txtCountTicket"), "4/10");
  EXPECT_EQ(driver->TextOf("BtnEventPass/ProgressBar/Medal"), "11");
  EXPECT_NE(driver->Find("BtnEventPass/noti"), nullptr);
  Shot("pass_bar");

  TapAndSettle("BtnEventPass");
  EXPECT_EQ(driver->Find("infoLayer"), nullptr);
  EXPECT_EQ(driver->Find("btnClaimVipReward"), nullptr);
  Shot("pass_panel");
  TapAndSettle("btnOpenGoldPassPanel");
  Shot("pass_offer");
  Buy();
  EXPECT_EQ(driver->Find("goLockedVip"), nullptr);
  EXPECT_EQ(driver->Find("GoldPassPanel"), nullptr);
  driver->Wait(10);
  // The pass is bought and row 0 is reached, yet the cap is still 100: the perk comes with the
  // claim, not with the purchase.
  EXPECT_EQ(Store().EnergyCap(), 100);
  ClaimPaid(9);
  ClaimPaid(0);
  Shot("pass_panel_gold");

  // One day has passed already, so this is day 19 of the pass's 20 and the claimed perks must
  // still hold.
  Restart(18 * kSecondsPerDay);
  DismissOffers();
  Shot("pass_entry");
  EXPECT_NE(driver->Find("epBtn"), nullptr);
  EXPECT_EQ(Store().EnergyCap(), 150);
  EXPECT_TRUE(HasPassPerk(PassPerk::PremiumCustomer));

  // The season runs out while the game is in the background. The short wait lets the resumed game
  // notice, and the perks must go without a restart.
  driver->Away(kSecondsPerDay + 100);
  driver->Wait(1.1);
  EXPECT_EQ(driver->Find("epBtn"), nullptr);
  EXPECT_EQ(Store().EnergyCap(), 100);
  EXPECT_FALSE(HasPassPerk(PassPerk::PremiumCustomer));
  Restart();
  GoTo(kMergeScene);
  // Once the season is over an award adds nothing, so the stored count stays at 104.
  AwardTickets(5, {});
  EXPECT_EQ(driver->Find("BtnEventPass"), nullptr);
  EXPECT_EQ(Progress::Stored().tickets, 104);
}

TEST_F(EventPass, OpensOnlyInsideTheWindowOfAnActiveSeason) {
  // The cases are judged at ten in the morning on 5 March 2026. In order they fail because the
  // season starts tomorrow, ended at midnight today, has an unreadable end, asks for level 9 from
  // a player at level 8, or is inactive. The one that opens comes last, because a pass already
  // running would stay open through the cases after it.
  options.game.clock = WallClock(*DateTime::From(2026, 3, 5, 10));
  const std::pair<const char*, bool> cases[] = {
      {R"({"active":true,"dayStart":"2026/03/06","dayEnd":"2026/04/01"})", false},
      {R"({"active":true,"dayStart":"2026/03/01","dayEnd":"2026/03/05"})", false},
      {R"({"active":true,"dayStart":"2026/03/01","dayEnd":"soon"})", false},
      {R"({"active":true,"level":9,"dayEnd":"2026/04/01"})", false},
      {R"({"active":false,"dayEnd":"2026/04/01"})", false},
      {R"({"active":true,"dayStart":"2026/03/05","dayEnd":"2026/03/06"})", true}};
  // An empty season keeps the first start from opening the pass before the cases are tried.
  SetTable("event_pass_data", "{}");
  StartBeforeIntroduction();
  for (const auto& [season, opens] : cases) {
    SetTable("event_pass_data", season);
    Restart();
    driver->Wait(0.5);
    EXPECT_EQ(EventPassController::CanDisPlayPackAfterOpen(), opens) << season;
  }
}

TEST_F(EventPass, ARunningPassEndsOnTimeEvenWhenItsSeasonIsSwitchedOff) {
  StartWithTickets(0, 0);
  SetTable("event_pass_data", R"({"active":false})");
  Restart(19 * kSecondsPerDay);
  // Switching the season off hides the entry button, yet the pass itself counts as open until its
  // 20 days are over.
  EXPECT_EQ(driver->Find("epBtn"), nullptr);
  EXPECT_TRUE(EventPassController::CanDisPlayPackAfterOpen());
  driver->Away(kSecondsPerDay + 100);
  driver->Wait(1.1);
  EXPECT_FALSE(EventPassController::CanDisPlayPackAfterOpen());
}

TEST_F(EventPass, TicketsStopAtTheCapAndTheLastRowIsInReach) {
  StartWithTickets(kLastRequirement - 3, kLastRequirement - 3);
  GoTo(kMergeScene);
  // 297 + 9 would be 306, so the count stops at 300. The nine tickets fly as five props, and at
  // the cap the next award flies none.
  AwardTickets(9, {});
  EXPECT_EQ(Flying("Prop"), 5);
  EXPECT_EQ(Progress::Stored().tickets, kLastRequirement);
  driver->Wait(2);
  AwardTickets(9, {});
  EXPECT_EQ(Flying("Prop"), 0);
  EXPECT_EQ(driver->TextOf("txtCountTicket"), "MAX");

  TapAndSettle("BtnEventPass");
  Shot("pass_panel_end");
  EXPECT_EQ(driver->Find("BtnEventPass"), nullptr);
  // The panel has to open scrolled to the last row, or its button would be out of reach.
  EXPECT_TRUE(driver->CanTap(Row(kLastLevel).btnClaimFreeReward->GetNode()));
}

TEST_F(EventPass, AClaimIsPaidOnceWhereverTheGameIsKilled) {
  StartWithTickets(10, 10);
  TapAndSettle("epBtn/Button");
  // The kill follows with no frame in between, so the claim and its reward are lost together: gold
  // is 0 and the row can be claimed again below.
  Row(0).BTN_Claim_Free_Reward();
  Kill();
  StartGame();
  DismissOffers();
  EXPECT_EQ(Store().Gold(), 0);

  TapAndSettle("epBtn/Button");
  driver->Tap("btnClaimFreeReward");
  // None of these three calls may pay: row 0 is claimed already, its paid reward needs the gold
  // pass, and row 1 needs 20 tickets where the player has 10. Gold 20 and three queued items are
  // the one free claim.
  Row(0).BTN_Claim_Free_Reward();
  Row(0).BTN_Claim_Vip_Reward();
  Row(1).BTN_Claim_Free_Reward();
  Kill();
  StartGame();
  DismissOffers();
  EXPECT_EQ(Store().Gold(), 20);
  EXPECT_EQ(Store().CountItemInQueue(), 3);
  EXPECT_EQ(StatusOf(Track::Free, 0), Status::Claimed);
  // The paid reward waits, but lights no dot without the gold pass.
  EXPECT_EQ(StatusOf(Track::Paid, 0), Status::Claimable);
  EXPECT_EQ(driver->Find("epBtn/Button/noti"), nullptr);
}

TEST_F(EventPass, TheRewardLayerListsTheClaimAndFliesItOnce) {
  StartWithTickets(10, 10);
  TapAndSettle("epBtn/Button");
  TapAndSettle("btnClaimFreeReward");
  Shot("pass_reward");
  // Index 1 is the second reward of row 0, three of one item. The row has just two rewards, so the
  // third slot stays hidden.
  EXPECT_EQ(Panel().txtCountItemReward[1]->GetText(), "x3");
  EXPECT_FALSE(Panel().imgItemReward[2]->GetNode().ActiveSelf());
  driver->Tap("BtnCloseReward");
  // Closes the layer a second time while the first close is under way. Three props, not six, show
  // that the reward flies once.
  Panel().OnCloseRewardLayer();
  EXPECT_EQ(Flying("ItemProp"), 3);
  driver->Wait(2);
  EXPECT_EQ(driver->Find("goRewardLayer"), nullptr);
  EXPECT_EQ(Store().CountItemInQueue(), 3);
  EXPECT_EQ(driver->TextOf("goldText"), "20");
}

TEST_F(EventPass, ThePanelPlaysTheProgressSinceTheLastVisit) {
  StartWithTickets(54, 32);
  // The counter shows the new total at once, 54 as 4/10, while the rows are still catching up from
  // 32. At this moment row 3 is full and row 4 has not begun. When the play ends row 4 is full and
  // row 5 stands at 4 of 10, or 0.4.
  TapAndSettle("epBtn/Button");
  EXPECT_EQ(driver->TextOf("txtProgressDecor"), "4/10");
  EXPECT_FLOAT_EQ(List().Offset(), 540);
  EXPECT_FLOAT_EQ(Row(3).imgFill->fillAmount, 1);
  EXPECT_FLOAT_EQ(Row(4).imgFill->fillAmount, 0);
  driver->Wait(3);
  EXPECT_FLOAT_EQ(List().Offset(), 1080);
  EXPECT_FLOAT_EQ(Row(4).imgFill->fillAmount, 1);
  EXPECT_FLOAT_EQ(Row(5).imgFill->fillAmount, 0.4f);
  EXPECT_EQ(Progress::Seen().tickets, 54);
  driver->Wait(7);
  EXPECT_TRUE(Panel().skeNPC->IsPlaying("happy"));
}

TEST_F(EventPass, DeveloperTicketsUnlockOnlyWhenThePanelOpens) {
  // Has to come before the start; on an ordinary device the board has no cheatBtnPass.
  BecomeTestDevice();
  StartWithTickets(5, 5);
  GoTo(kMergeScene);
  TapAndSettle("cheatBtnPass");
  // The counter has moved past the first row, but row 0 stays locked until the panel opens and
  // unlocks it.
  EXPECT_EQ(driver->TextOf("txtCountTicket"), "2/10");
  EXPECT_EQ(StatusOf(Track::Free, 0), Status::Locked);
  TapAndSettle("BtnEventPass");
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("btnClaimFreeReward"));
}

TEST_F(EventPass, AHeldPurchaseOpensThePaidTrack) {
  StartWithTickets(10, 10);
  // With the free reward of row 0 taken, the dot checked at the end can only stand for the paid
  // one.
  ASSERT_TRUE(Claim(Track::Free, 0));
  Service<InAppStore>().Purchase(product_id::kGoldPass);
  driver->Wait(0.6);
  driver->Tap("BtnStoreBuy");
  // The game dies right after the store's confirmation, so the gold pass has to be delivered by
  // the next launch.
  Kill();
  StartGame();
  driver->Wait(2);
  EXPECT_TRUE(CanClaim(Track::Paid, 0));
  EXPECT_NE(driver->Find("epBtn/Button/noti"), nullptr);
}

// A season runs 20 days from the introduction; the next one has another name and a window that covers its start.
TEST_F(EventPass, ANewSeasonStartsAfreshAndKeepsAGoldPassPaidAfterTheLastOneEnded) {
  SetTable("event_pass_data", R"({"nameEvent":"spring","active":true,"dayEnd":"2099/01/01"})");
  StartWithTickets(20, 20);
  // A claimed row makes the reset visible: in the new season the same row must read Locked, not
  // Claimed.
  ASSERT_TRUE(Claim(Track::Free, 0));
  Restart(21 * kSecondsPerDay);
  ASSERT_EQ(CurrentPhase(), Phase::Over);
  // Bought after the 20 days are over. The purchase is not applied to the ended season but held
  // for the next one.
  Service<InAppStore>().Purchase(product_id::kGoldPass);
  driver->Wait(0.6);
  driver->Tap("BtnStoreBuy");
  Kill();
  StartGame();
  driver->Wait(1);
  EXPECT_FALSE(HasGoldPass()) << "a season that has ended has no use for it";

  Prefs().SetInt("CanShowEventPass", 1);
  SetTable("event_pass_data", R"({"nameEvent":"summer","active":true,"dayEnd":"2099/01/01"})");
  Restart();
  driver->Wait(1);
  EXPECT_TRUE(EventPassController::CanDisPlayPackAfterOpen());
  EXPECT_EQ(Progress::Stored().tickets, 0);
  EXPECT_EQ(StatusOf(Track::Free, 0), Status::Locked);
  EXPECT_TRUE(HasGoldPass());
  // More than 19 days left means that the run is counted from this start and not from the spring
  // one.
  EXPECT_GT(SecondsLeft(), 19 * kSecondsPerDay);
  Shot("pass_second_season");

  // The summer season ends first, and only then does the autumn table arrive. A second restart is
  // needed for the new season to begin, this time without a gold pass.
  Restart(21 * kSecondsPerDay);
  SetTable("event_pass_data", R"({"nameEvent":"autumn","active":true,"dayEnd":"2099/01/01"})");
  Restart();
  driver->Wait(1);
  EXPECT_TRUE(EventPassController::CanDisPlayPackAfterOpen());
  EXPECT_FALSE(HasGoldPass()) << "a gold pass is for one season";
}

TEST_F(EventPass, TheShopTileSellsThePassAndLeaves) {
  StartWithTickets(0, 0);
  OpenShop(shop_tab::kGems);
  driver->Wait(0.6);
  Shot("pass_tile");
  EXPECT_THAT(driver->TextOf("txtCountTime"), testing::MatchesRegex("Ends in:  ..d..h"));
  // Buy() works here as well as in the pass panel because the tile's button has the same name.
  Buy();
  EXPECT_TRUE(HasGoldPass());
  EXPECT_EQ(driver->Find("txtCountTime"), nullptr);
}

TEST_F(EventPass, AnUnsoundLevelTableGivesWayToTheLocalOne) {
  using Rows = std::vector<ItemEventPassDataDefault>;
  // Each entry breaks one rule: a row is missing, a requirement is zero, a requirement does not
  // rise above the one before, a free reward is empty, or a paid reward has four entries.
  const std::function<void(Rows&)> flaws[] = {
      [](Rows& rows) { rows.pop_back(); }, [](Rows& rows) { rows[0].ticketRequire = 0; },
      [](Rows& rows) { rows[5].ticketRequire = rows[4].ticketRequire; },
      [](Rows& rows) { rows[3].itemFree.items.clear(); }, [](Rows& rows) { rows[3].itemVip.items.resize(4); }};
  for (const auto& spoil : flaws) {
    auto table = Levels();
    // Marks the remote table. 211 still lies between its neighbours 200 and 220, so this change is
    // no flaw by itself, and reading 210 below proves that the local table is in use.
    table.ItemEventPass[20].ticketRequire += 1;
    spoil(table.ItemEventPass);
    // Remote values are strings, so the table is dumped once by itself and again inside the outer
    // map.
    options.game.remoteConfig =
        json::Dump(std::map<std::string, std::string>{{"item_event_pass_data", json::Dump(table)}});
    StartGame();
    ExpectError("item_event_pass_data");
    EXPECT_EQ(Requirement(20), 210);
    Quit();
  }
}

TEST(EventPassTime, ShowsTheTwoLargestUnits) {
  // Smaller units are cut off, never rounded up: 86399.5 seconds is 23h59m, not a day, and 43199
  // seconds is one short of twelve hours, so it reads 11h. 90061 is a day, an hour, a minute and a
  // second, of which two units show. Negative time reads as zero.
  const std::pair<double, const char*> cases[] = {{90061, " 01d01h"}, {86399.5, " 23h59m"},
                                                  {3661, " 01h01m"},  {59.999999, " 00m59s"},
                                                  {-0.5, " 00m00s"},  {231 * 86400 + 43199, " 231d11h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeLeftText(seconds), text);
}

}  // namespace
}  // namespace tavora
