/*
 * Checks how energy returns over time and how rewards reach the player's balances, the counters on
 * screen and the item queue. The energy tests set an amount and a place in the running period,
 * move the clock in play, in the background or across a restart, and compare whole points. The
 * reward tests rely on a split: the Store changes as soon as a reward is granted, while the
 * counters follow when the flying props land. So they read Store() for what was paid and
 * driver->TextOf for what is shown, at chosen moments of the animation.
 */
#include "economy/ads/ads_controller.h"
#include "economy/store/iap_pack_helper.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_tasks_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

class Energy : public GameTest {
 protected:
  // Starts the period anew along with the amount, so that a test knows exactly when the next point
  // is due.
  static void Set(int amount, int secondsIntoPeriod = 0) {
    Store().SetEnergy(amount);
    Store().StartEnergyPeriod(secondsIntoPeriod);
  }
};

TEST_F(Energy, ComesBackWhilePlayingAwayAndClosed) {
  StartAtLevel(2);
  // A point takes 120 s. From 115 s in, two seconds of play leave about 3 s on the countdown, and
  // five more bring point 41.
  Set(40, 115);
  driver->Wait(2);
  EXPECT_THAT(driver->TextOf("energyCountDownText"), testing::StartsWith("00:0"));
  driver->Wait(5);
  EXPECT_EQ(driver->TextOf("energyText"), "41");
  // 1800 s are 15 periods: 41 becomes 56 in the background, then 71 across the restart.
  driver->Away(1800);
  driver->Wait(1.1);
  EXPECT_EQ(Store().Energy(), 56);
  Restart(1800);
  EXPECT_EQ(Store().Energy(), 71);
  Restart(-3700);
  EXPECT_EQ(Store().Energy(), 71) << "a clock set back costs nothing";
  // A day would give 720 points; the amount stops at the cap of 100, and the countdown goes away
  // with nothing left to wait for.
  Restart(86400);
  driver->Wait(1.1);
  EXPECT_EQ(Store().Energy(), 100);
  EXPECT_EQ(driver->Find("energyCountDownText"), nullptr);
}

TEST_F(Energy, AGrantKeepsThePartOfThePeriodAlreadyRun) {
  StartAtLevel(2);
  // 230 s are one whole period and 110 s of the next, so the first update gives 41 and must keep
  // the 110. The 11 s away then complete the second point; a period restarted at the grant would
  // leave the energy at 41.
  Set(40, 230);
  driver->Wait(1.1);
  ASSERT_EQ(Store().Energy(), 41);
  driver->Away(11);
  driver->Wait(1.1);
  EXPECT_EQ(Store().Energy(), 42) << "in play";
  // The same across a load: 100 + 150 = 250 s, which is two points and 10 s into the third period.
  Set(40, 100);
  Restart(150);
  EXPECT_EQ(Store().Energy(), 42);
  // The launch itself takes a few seconds.
  EXPECT_THAT(Store().SecondsIntoEnergyPeriod(), testing::AllOf(testing::Ge(10), testing::Lt(20))) << "at the load";
}

// Summer time moves the local clock an hour, either way; a damaged pair of readings costs nothing.
TEST_F(Energy, ASummerTimeChangeNeitherGivesNorTakesAndADamagedStampCostsNothing) {
  StartAtLevel(2);
  double offset = 0;
  for (const double shift : {-kSecondsPerHour, kSecondsPerHour}) {
    Set(40);
    Quit();
    // The offset and the local time move by the same shift, so real time advances only 60 s. The
    // sum runs on from -3600 back to 0, which takes the clock out of the change and into it again.
    options.game.clock.SetUtcOffset(offset += shift);
    options.game.clock.Advance(shift + 60);
    StartGame();
    EXPECT_EQ(Store().Energy(), 40) << shift;
    // Less than one period has passed, so the 60 s must show here and not as a point; the upper
    // bound leaves room for the launch.
    EXPECT_THAT(Store().SecondsIntoEnergyPeriod(), testing::AllOf(testing::Ge(60), testing::Lt(70))) << shift;
  }
  Set(40);
  // Only the UTC reading moves, so the two readings of the stamp no longer agree, and the load has
  // to start the period again.
  Store().GetGameData().EnergyTimeStamp.utc += kSecondsPerDay;
  Restart();
  EXPECT_EQ(Store().Energy(), 40);
  // 3600 s / 120 s = 30 points on top of the 40.
  driver->Away(kSecondsPerHour);
  driver->Wait(1.1);
  EXPECT_EQ(Store().Energy(), 70) << "regeneration starts again from the load";
}

TEST_F(Energy, UnlimitedEnergyIsFreeAndIsNotSwallowedByAnOldRemainder) {
  StartAtLevel(2);
  Set(50);
  // A grant of 100 s that began 9000 s ago is long spent. Were the new five minutes added to its
  // remainder of -8900 s, nothing would be left of them.
  Store().SetUnlimitedEnergyDuration(100);
  Store().SetUnlimitedEnergyTimeStamp(Clock::Now().Earlier(9000));
  Store().AddUnlimitedEnergy(5);
  Store().AddEnergy(-1, true);
  EXPECT_EQ(driver->TextOf("energyText"), "05:00");
  EXPECT_EQ(Store().Energy(), 50);
  // One second past the 300 s grant, so the text shows the amount again. The ordinary period ran
  // on meanwhile, and 301 s give two points.
  driver->Away(301);
  driver->Wait(1.1);
  EXPECT_EQ(driver->TextOf("energyText"), "52");
  // The sum must stop at INT_MAX instead of overflowing into a negative balance.
  Store().AddGold(INT_MAX);
  EXPECT_EQ(Store().Gold(), INT_MAX);
}

TEST_F(Energy, MidnightRenewsTheDayInPlayInTheBackgroundAndWhileClosed) {
  StartAtLevel(2);
  // Leaves a mark in the daily data and tells whether the passage wiped it; the mark is set anew
  // for each call, so the cases don't depend on each other.
  const auto renewedBy = [&](const Action& passMidnight) {
    Store().GetGameData().BuyEnergyByGem = 3;
    passMidnight();
    return Store().GetGameData().BuyEnergyByGem == 0;
  };
  // The counter-case: a restart within the same day must leave the mark alone.
  EXPECT_FALSE(renewedBy([&] { Restart(3600); }));
  EXPECT_TRUE(renewedBy([&] {
    // Stops 3 s short of midnight, so that the 5 s of play cross it.
    driver->Away(DateTime::Now().Date().AddDays(1) - DateTime::Now() - 3);
    driver->Wait(5);
  }));
  EXPECT_TRUE(renewedBy([&] { Restart(kSecondsPerDay); }));
  EXPECT_TRUE(renewedBy([&] {
    driver->Pause();
    World::Current().wallClock.Advance(kSecondsPerDay);
    Restart();
  })) << "quitting from the background on the next day";
}

using Rewards = GameTest;

TEST_F(Rewards, AnOrderPaysAtOnceAndTheCountersCatchUp) {
  StartAtLevel(2, [](GameData&) { Store().SetGold(100); });
  const int gems = Store().Gem(), energy = Store().Energy();
  // A payout never takes: counts below 1 pay nothing.
  const GameTask order{.Rewards = {{"Coin", "10"},
                                   {"204_4_2", "2"},
                                   {"210_4_1", "1"},
                                   {"no_such_item", "1"},
                                   {"Gem", "x"},
                                   {"Gem", "-5"},
                                   {"Energy", "0"},
                                   {"Coin", "-50"},
                                   {"210_4_1", "-2"}}};
  UIController::Instance().SpawnTaskReward(order, nullptr);
  // The totals below have room for one payout only: 100 + 10 + 2 x 3 = 116 gold and one queued
  // item. The same rewards under TaskType 4 therefore add nothing.
  UIController::Instance().SpawnTaskReward({.TaskType = 4, .Rewards = order.Rewards}, nullptr);
  EXPECT_EQ(Store().Gold(), 116);
  EXPECT_EQ(Store().Gem(), gems);
  EXPECT_EQ(Store().Energy(), energy);
  ASSERT_EQ(Store().CountItemInQueue(), 1);
  EXPECT_EQ(Store().GetGameData().ListItemInQueue[0]->ID, "210_4_1");
  std::vector<std::string> earned;
  for (auto& event : Events("earn_virtual_currency")) earned.push_back(event["item_name"] + " " + event["value"]);
  EXPECT_THAT(earned, testing::ElementsAre("coin_earn_Task 10", "coin_earn_reward 3", "coin_earn_reward 3"));
  driver->Wait(0.6);
  // The Store already holds 116 by now; the text waits for the props to land.
  EXPECT_EQ(driver->TextOf("goldText"), "100");
  Shot("reward_flight");
  driver->Wait(1.2);
  EXPECT_EQ(driver->TextOf("goldText"), "116");
  EXPECT_EQ(UIController::Instance().flights->ChildCount(), 0);
}

// Every reward list that the shipped tables hold, each entry with where it comes from.
std::vector<std::pair<std::string, KeyValue>> ShippedRewards() {
  std::vector<std::pair<std::string, KeyValue>> entries;
  const auto add = [&](const std::string& where, const RewardList& rewards) {
    for (const KeyValue& reward : rewards) entries.emplace_back(where, reward);
  };
  for (const auto& task : json::Parse<std::vector<GameTask>>(Assets().Table("task_data")))
    add(task.TaskID, task.Rewards);
  for (const auto& daily : json::Parse<std::vector<DailyGameTask>>(Assets().Table("DailyTask")))
    add(daily.GameTask.TaskID, daily.GameTask.Rewards);
  for (const auto& level : json::Parse<std::vector<PlayerLevelData>>(Assets().Table("Level_Data")))
    add(fmt::format("level {}", level.Level), level.Rewards);
  for (const auto& milestone : json::Parse<std::vector<MilestonesData>>(Assets().Table("Milestones_Data")))
    add(fmt::format("milestone {}", milestone.ID), milestone.Rewards);
  for (const auto& discovery : json::Parse<std::vector<DiscoveryReward>>(Assets().Table("DiscoveryRewards")))
    add(fmt::format("discovery {}", discovery.Level), discovery.Rewards);
  for (const char* table : {"IAP_Config", "relax_corner"})
    for (const Pack& pack : json::Parse<Packs>(Assets().Table(table)).packs) add(pack.PackID, pack.Items);
  return entries;
}

TEST_F(Rewards, EveryCardOfTheTablesShowsWhatItsGrantPays) {
  StartAtLevel(2);
  const auto entries = ShippedRewards();
  // Without this, tables that parsed to nothing would let the loop below pass unseen.
  ASSERT_GT(entries.size(), 100u);
  for (const auto& [where, reward] : entries) {
    SCOPED_TRACE(where + ": " + reward.Key + " x " + reward.Value);
    // The balances add up from one reward to the next, so each is judged by its difference and not
    // by its total.
    const std::array before{Store().Gold(), Store().Gem(), Store().Energy(), Store().CountItemInQueue()};
    PayReward(reward, {});
    const std::array after{Store().Gold(), Store().Gem(), Store().Energy(), Store().CountItemInQueue()};
    const ShownReward shown = ShownRewardOf(reward);
    const auto currency = CurrencyOfKey(shown.key);
    // In the order of Currency, then the queue.
    const size_t changed = currency ? static_cast<size_t>(*currency) : 3;
    // Checks all four places, so a reward that also leaked into a second one fails: a coin card
    // showing 10 must give the differences 10, 0, 0, 0.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i] - before[i], i == changed ? shown.amount : 0) << i;
  }
}

TEST_F(Rewards, AnItemFliesStraightToItsPointShrinkingAndIsGoneOnLanding) {
  StartAtLevel(2);
  const Vec2 from = Screen().ViewportToWorld(Vec2{0.5f}), to = Screen().ViewportToWorld(Vec2{0.1f, 0.1f});
  ItemProp& prop = ItemProp::Spawn(ItemPropTemplate, from, "2_1_3");
  // A Ref turns empty when its node is destroyed, which is how the landing is seen at the end.
  const Ref node = prop.GetNode();
  prop.FlyStraightTo(to);
  // The flight lasts about a second: just before its end the prop is still there, close to the
  // target and shrunk, and 0.1 s later it is gone.
  driver->Wait(0.98);
  ASSERT_TRUE(node);
  EXPECT_LT(glm::distance(node->Position(), to), 0.15f * glm::distance(from, to));
  EXPECT_LT(node->scale.x, 0.55f);
  driver->Wait(0.1);
  EXPECT_FALSE(node);
}

TEST_F(Rewards, ThePopupGrantsOnceLaysOutRowsOfThreeAndFliesOnClosing) {
  StartAtLevel(2, [](GameData&) { Store().SetGem(0); });
  const Ref panel = Instantiate<RewardPanelController>(Assets().FindTemplate(kRewardPanelAddress));
  panel->SetUpData({{"Gem", "5"}, {"206_4_3", "1"}, {"210_4_2", "1"}, {"2_1_3", "2"}});
  driver->Wait(0.8);
  Shot("reward_popup");
  // Four rewards in rows of three leave one in the second row, at index 1.
  EXPECT_EQ(panel->rewardParents[1]->ChildCount(), 1);
  EXPECT_TRUE(Store().IsUnlimitedEnergy());
  // Read from the saved record before the popup is closed, so the grant can't be waiting for the
  // button.
  EXPECT_EQ(SavedRecord().ListItemInQueue.size(), 2u);
  driver->Tap("RewardPanel/Body/BtnClose");
  driver->Wait(0.9);
  EXPECT_NE(driver->Find("ItemProp"), nullptr);
  driver->Wait(2);
  EXPECT_FALSE(panel);
  EXPECT_EQ(driver->TextOf("rubyText"), "12");
}

TEST_F(Rewards, TheCountersTakeInAPopupsCurrencyOnlyAsItLandsAndNeverStepBack) {
  StartAtLevel(2, [](GameData&) {
    Store().SetEnergy(20);
    Store().SetGold(100);
  });
  const Ref panel = Instantiate<RewardPanelController>(Assets().FindTemplate(kRewardPanelAddress));
  panel->SetUpData({{"Energy", "2"}, {"204_4_2", "1"}});
  driver->Wait(1.5);
  EXPECT_EQ(Store().Energy(), 22);
  EXPECT_EQ(driver->TextOf("energyText"), "20") << "not before Collect";
  EXPECT_EQ(driver->TextOf("goldText"), "100");
  driver->Tap("RewardPanel/Body/BtnClose");
  std::vector<int> energy, gold;
  // Reads both counters on every frame, as a value that dips and recovers between two longer waits
  // would go unnoticed.
  for (int frame = 0; frame < 180; ++frame) {
    driver->Frame();
    energy.push_back(std::stoi(driver->TextOf("energyText")));
    gold.push_back(std::stoi(driver->TextOf("goldText")));
  }
  EXPECT_TRUE(std::ranges::is_sorted(energy) && std::ranges::is_sorted(gold));
  EXPECT_EQ(energy.back(), 22);
  EXPECT_EQ(gold.back(), 103) << "the coin item flies as its three coins";
}

// The item shop's gem slot is what sells: its count goes down, and a slot sold out, of an earlier roll or selling for
// coins sells nothing.
TEST_F(Rewards, ACardSellsWhatTheItemShopSellsForGemsNowAndNeverWhatItShowedBefore) {
  // One item costs gems, one has no price and one costs gems or coins; only the first may be sold
  // from a card.
  SetTable("Shop_Item_Config", R"([{"ID":"2_1_3","Cost":[{"Key":"Gem","Value":"9"}]},{"ID":"2_1_4"},
    {"ID":"2_1_5","Cost":[{"Key":"Gem","Value":"9"},{"Key":"Coin","Value":"90"}]}])");
  StartAtLevel(2, [](GameData&) { Store().SetGem(27); });
  // Writes the item shop's saved slots as if they had been rolled `age` seconds ago, with `left`
  // pieces in slot 2. The other two slots stay the same, so that a refusal comes from the item and
  // not from a missing slot.
  const auto roll = [](double age, int left) {
    Prefs().SetInt("reset_freebies", 11);
    Prefs().SetFloat("freebies_timestamp", static_cast<float>(Clock::Now().local - age));
    Prefs().SetString("active_freebies_2", "2_1_3");
    Prefs().SetInt("active_freebies_slot_2_remain", left);
    Prefs().SetString("active_freebies_1", "2_1_4");
    Prefs().SetString("active_freebies_5", "2_1_5");
    Prefs().SetInt("active_freebies_slot_5_remain", 1);
  };
  roll(0, 2);
  const auto card = kit::ItemCard(kit::Screen(Scenes().Active(), "Test", sorting::kTutorial), "Card",
                                  {.tick = true, .saleTag = true});
  card->SetUpData("icon_2_1_4", "2_1_4", "", false);
  EXPECT_EQ(driver->Find("SaleTag"), nullptr);
  card->SetUpData("icon_2_1_5", "2_1_5", "", false);
  EXPECT_EQ(driver->Find("SaleTag"), nullptr) << "the shop sells it for coins";
  card->SetUpData("icon_2_1_3", "2_1_3", "", false);
  driver->Frame();
  // First sale: 27 - 9 = 18 gems, and one of the two pieces is left.
  driver->Tap("SaleTag");
  EXPECT_EQ(Prefs().GetInt("active_freebies_slot_2_remain"), 1);
  // The card now shows an item that is in no slot. The handler is called directly, past the tag,
  // and must not sell the item shown before; the gems stay at 18.
  card->SetUpData("icon_2_1_1", "2_1_1", "", false);
  card->OnClickBuyItem();
  EXPECT_EQ(Store().Gem(), 18);

  // Second sale: 18 - 9 = 9 gems, and the slot is empty. The two clicks that follow, on the empty
  // slot and on a roll 13 hours old, must leave both the 9 gems and the two queued items as they
  // are.
  card->SetUpData("icon_2_1_3", "2_1_3", "", false);
  card->OnClickBuyItem();
  EXPECT_EQ(Prefs().GetInt("active_freebies_slot_2_remain"), 0);
  EXPECT_EQ(driver->Find("SaleTag"), nullptr) << "sold out";
  card->OnClickBuyItem();
  roll(13 * kSecondsPerHour, 1);
  card->OnClickBuyItem();
  driver->Frame();
  EXPECT_EQ(Store().Gem(), 9);
  EXPECT_EQ(SavedRecord().ListItemInQueue.size(), 2u);
  // The slot is stocked and fresh again, so only the tick can be what hides the tag.
  roll(0, 1);
  card->SetUpData("icon_2_1_3", "2_1_3", "", true, true, false);
  EXPECT_EQ(driver->Find("SaleTag"), nullptr) << "a ticked card has what it needs";
}

TEST_F(Rewards, ASecondSceneSwitchIsIgnoredAndTheResetLeadsBackToTheRestaurant) {
  StartAtLevel(2);
  SceneController::Instance().LoadScene(kMergeScene);
  // Asked for while the first switch is still under way; had it been queued or had it won, the
  // merge scene would not be the one reached below.
  SceneController::Instance().LoadScene(kResetScene, true, false);
  driver->Wait(0.45);
  Shot("loading_overlay");
  WaitForScene(kMergeScene);
  EXPECT_EQ(Scenes().Loaded(kDecorationScene), nullptr);
  SceneController::Instance().LoadScene(kResetScene, true, false);
  // The reset scene is only a stop on the way: it moves on to the decoration scene by itself, with
  // no further call from here.
  WaitForScene(kResetScene);
  WaitForScene(kDecorationScene);
  EXPECT_EQ(Scenes().Root().ChildCount(), 2);
}

}  // namespace
}  // namespace tavora
