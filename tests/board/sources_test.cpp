/*
 * Tests the items that give out other items, from plain arithmetic up to taps on the board. The
 * first two tests call the item records directly, with made-up tables and stamps, to pin down
 * refills and the choice of a drop. The others open a board, use cells and compare charges, energy
 * and neighbouring cells; energy starts at 50 and a fresh generator has 6 charges. Time is moved
 * on with PassTime where a period has to go by.
 */
#include "board/board_fixture.h"
#include "foundation/core/clock.h"

namespace tavora {
namespace {

using SourcesTest = BoardPlayTest;

TEST_F(SourcesTest, RefillsByWholePeriodsUpToTheCap) {
  StartGame();
  const ItemDataBase& generator = *Store().GetItemDataBase(kGenerator);
  // The generator gains 3 charges per 600 seconds, up to 6. After 1500 seconds two periods count:
  // the charges reach 6 and the stamp moves by 1200, so the odd 300 seconds are kept. After 3700
  // seconds six periods are used up although the cap is met by the first.
  const struct {
    int charges, age, expected, stampMoves;
  } cases[] = {{0, 1500, 6, 1200},
               {5, 3700, 6, 3600},
               {0, 599, 0, 0},
               {1, 600, 4, 600},
               {2, -900, 2, -900}};  // A stamp after now is taken as now.
  for (const auto& [charges, age, expected, stampMoves] : cases) {
    IngameItemData item;
    item.CurrentItemCandrop = charges;
    item.DropItemTimeStamp = Clock::Now().Earlier(age);
    item.SetCurrentItemCandrop(generator);
    EXPECT_EQ(item.CurrentItemCandrop, expected) << age;
    // The stamp is compared as now, less the age, plus the expected move. For an age of -900 that
    // comes out as now itself.
    EXPECT_NEAR(item.DropItemTimeStamp.local, Clock::Now().local - age + stampMoves, 1e-3) << age;
  }

  // A remote table may hold any numbers.
  ItemDataBase vast = generator;
  // The product, ten thousand million, does not fit an int, so the cap has to stop at the largest
  // one instead of wrapping.
  vast.NumberDropPerStack = vast.MaxStack = 100000;
  IngameItemData item;
  item.SetCurrentItemCandrop(vast);
  EXPECT_EQ(item.CurrentItemCandrop, std::numeric_limits<int>::max());
}

TEST_F(SourcesTest, CountdownsForceDropsAndWeightsDecideTheRest) {
  StartGame();
  // One record makes all six draws, because the countdowns live in it and carry over from one draw
  // to the next.
  const auto draw = [](std::vector<KeyValue> weights, std::vector<KeyValue> countdowns) {
    ItemDataBase source;
    source.DropItem = std::move(weights);
    source.DropItemPoint = std::move(countdowns);
    IngameItemData item;
    std::string drops;
    for (int i = 0; i < 6; ++i) drops += item.GetItemCanDropID(source);
    return drops;
  };
  // B's countdown of 0 forces it each time, whatever the equal weights say.
  EXPECT_EQ(draw({{"A", "50"}, {"B", "50"}}, {{"A", "2"}, {"B", "0"}}), "BBBBBB");
  // A has no weight, so it comes by countdown alone: two draws pass, the third is forced, and the
  // count starts over for the sixth.
  EXPECT_EQ(draw({{"A", "0"}, {"B", "99"}}, {{"A", "2"}, {"B", "9"}}), "BBABBA");
  // Without any weight the first entry is taken, and without entries the result is an empty id.
  EXPECT_EQ(draw({{"A", "0"}, {"B", "0"}}, {}), "AAAAAA");
  EXPECT_EQ(draw({}, {}), "");

  // A saved countdown that is no number is taken from the table again.
  ItemDataBase source;
  source.DropItem = {{"A", "50"}, {"B", "50"}};
  source.DropItemPoint = {{"A", "2"}, {"B", "0"}};
  IngameItemData saved;
  saved.DropItemPoint = {{"A", "abc"}, {"B", "5"}};
  // Both countdowns come from the table again, not just the broken one: B at 0 is forced and A
  // steps from 2 to 1. Had B kept its saved 5, the weights would have decided.
  EXPECT_EQ(saved.GetItemCanDropID(source), "B");
  EXPECT_EQ(saved.DropItemPoint, (std::vector<KeyValue>{{"A", "1"}, {"B", "0"}}));
}

TEST_F(SourcesTest, AGeneratorDropsItsScriptFirstRunsEmptyAndRecharges) {
  // An entry whose script has run out gives way to the next one for the same root.
  Open({{kGenerator, 4, 3}}, [](GameData& record) { record.ListInitItemIDs = {{"16_2", {}}, {"16_2", {kCocoa}}}; });
  EXPECT_TRUE(Shows("4_3", "effCanDrop") && Shows("4_3", "goTapMe") && Plays("4_3", "ItemTouchIdle"));
  // As fast as a finger can: the items in flight must not take the taps.
  for (int i = 0; i < 6; ++i) Use("4_3");
  EXPECT_EQ(Store().Energy(), 44);
  EXPECT_EQ(IdAt("5_3"), kCocoa);
  for (const char* cell : {"5_4", "4_4", "3_4", "3_3", "3_2"}) EXPECT_EQ(IdAt(cell), kCone) << cell;
  driver->Wait(0.6);
  EXPECT_TRUE(Shows("3_2", "effSpawn"));

  // The seventh use finds no charge left: it shows the clock and costs no energy. One period later
  // 3 charges are back.
  Use("4_3");
  driver->Wait(0.5);
  EXPECT_TRUE(Shows("4_3", "goRecharging") && Shows("4_3", "Clock") && Heard("sfx_cant_spawn"));
  EXPECT_FALSE(Shows("4_3", "effCanDrop"));
  Shot("board_recharging");
  EXPECT_EQ(Store().Energy(), 44);
  PassTime(kPeriod);
  EXPECT_EQ(RecordAt("4_3").CurrentItemCandrop, 3);
  EXPECT_FALSE(Shows("4_3", "Clock") || Shows("4_3", "goRecharging"));
}

TEST_F(SourcesTest, ADropNeedsRoomAndEnergyUnlessThatIsUnlimited) {
  // The free cell is in the corner opposite the generator, so the drop must look beyond its
  // neighbours.
  Open(FilledAround({{kGenerator, 0, 6}}, {{8, 0}}));
  Store().SetEnergy(0);
  Store().AddUnlimitedEnergy(5);
  Use("0_6");
  EXPECT_EQ(IdAt("8_0"), kCone);

  Use("0_6");
  driver->Wait(0.4);
  EXPECT_TRUE(Shows("0_6", "goFull"));
  Shot("board_full");

  // Now there is room but neither energy nor the unlimited time. The charges stay at 5, so of the
  // three uses only the one that dropped an item was paid for.
  Board().DestroyItem(ViewAt("8_0").GetIngameItemData());
  Store().SetUnlimitedEnergyDuration(0);
  Use("0_6");
  EXPECT_EQ(IdAt("8_0"), "");
  EXPECT_EQ(RecordAt("0_6").CurrentItemCandrop, 5);
}

TEST_F(SourcesTest, ATapThatCanDropNothingCostsNothing) {
  Open({{kGenerator, 4, 3}});
  // The cast edits the row that the store itself hands out, so the tap reads the emptied list. It
  // has to find this out before it takes a charge or energy.
  const_cast<ItemDataBase*>(Store().GetItemDataBase(kGenerator))->DropItem.clear();
  Use("4_3");
  EXPECT_EQ(IdAt("5_3"), "");
  EXPECT_EQ(Store().Energy(), 50);
  EXPECT_EQ(RecordAt("4_3").CurrentItemCandrop, 6);
}

TEST_F(SourcesTest, AnEmptySourceRefillsLeavesOrTurnsByItsKind) {
  Open({{kHamper, 0, 0}, {kPantryBox, 0, 3}, {kPiggyBank, 5, 3}, {kContainer, 8, 0}});
  EXPECT_TRUE(Shows("0_0", "effChestCanDrop"));
  for (const char* cell : {"0_0", "0_0", "0_3", "0_3", "5_3", "5_3", "8_0"}) Use(cell);
  driver->Wait(1.1);
  // The fall from 50 to 46 matches the two uses each of the hamper and the pantry box. The hamper
  // then has charges again, the box has left its cell, and the piggy bank has become 204_4_1.
  EXPECT_EQ(Store().Energy(), 46) << "the piggy bank's drops are free";
  EXPECT_EQ(RecordAt("0_0").CurrentItemCandrop, 2);
  EXPECT_EQ(IdAt("0_3"), "");
  EXPECT_EQ(RecordAt("1_3").ITEM_STATUS, ITEM_STATUS::COBWEBBED);
  EXPECT_EQ(IdAt("5_3"), "204_4_1");
  EXPECT_EQ(IdAt("8_0"), kContainer);
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(SourcesTest, ChestsOpenOneAtATimeAndATimeSkipHurriesThem) {
  // Starts the opening in the record alone, without the panel, and then has the view read the
  // record again.
  const auto start = [](const std::string& cell) {
    RecordAt(cell).UnlockStart = IngameItemData::kOpening;
    RecordAt(cell).DropItemTimeStamp = Clock::Now();
    ViewAt(cell).ReSetUpData();
  };
  Open({{kChest, 0, 0}, {kChest, 4, 0}, {kTimedBox, 8, 0}, {"209_4_5", 4, 4}});
  Use("0_0");
  EXPECT_EQ(IdAt("1_0"), "");
  EXPECT_TRUE(Shows("4_0", "CanOpenChest"));
  start("0_0");
  start("8_0");
  // The store keeps the id of the chest being opened, and the sign on the other chest depends on
  // it.
  Store().SetCurrentUnlockChest(RecordAt("0_0").InstanceID);
  EXPECT_FALSE(Shows("4_0", "CanOpenChest"));

  Use("4_4");
  EXPECT_TRUE(Shows("0_0", "effUseTimeSkip") && Shows("0_0", "Clock") && Heard("sfx_activate_timeskip"));
  EXPECT_EQ(Progress(Mission::UseTimeSkip), 1);
  driver->Wait(0.15);
  Shot("board_time_skip");
  // The two steps bracket the end of the hurried opening: still under way after 115 seconds, done
  // by 120.
  PassTime(115);
  EXPECT_EQ(RecordAt("0_0").UnlockStart, IngameItemData::kOpening);
  PassTime(5);
  EXPECT_TRUE(Shows("4_0", "CanOpenChest"));
  Use("0_0");
  Use("0_0");
  // Joining both ids checks two things at once: a single cone was dropped and the chest itself has
  // gone.
  EXPECT_EQ(IdAt("0_0") + IdAt("1_0"), kCone);
  EXPECT_EQ(Store().Energy(), 51) << "one point regenerated, none spent";

  GoTo(kDecorationScene);
  GoTo(kMergeScene);
  EXPECT_EQ(RecordAt("8_0").CurrentItemCandrop, 2);
}

TEST_F(SourcesTest, SubDropsWaitForAFreeNeighbourAndSpareTheHomeOfADraggedItem) {
  // Two of the free cells touch the hen and fill at once. The third, 0_0, is too far away and
  // stays free for the drag.
  Open(FilledAround({{kHen, 4, 3}}, {{3, 2}, {5, 4}, {0, 0}}));
  EXPECT_EQ(IdAt("3_2") + IdAt("5_4"), std::string(kCocoa) + kCocoa);
  EXPECT_TRUE(Shows("4_3", "effCanDropSub") && Heard("sfx_spawn_auto"));

  Carry({Pixel("4_4"), Pixel("0_0")});
  // While the item is in the air its home 4_4 has nothing to show, yet the waiting drop must not
  // land there. Once the item settles on 0_0, the drop takes 4_4.
  Board().CheckSubTypeDrop();
  driver->Wait(0.2);
  EXPECT_EQ(RecordAt("4_3").CurrentSubTypeItemCandrop, 1);
  driver->Up();
  driver->Wait(0.2);
  EXPECT_EQ(IdAt("4_4"), kCocoa);
  EXPECT_FALSE(Shows("4_3", "effCanDropSub"));
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(SourcesTest, ASecondTapPaysOutACurrencyItem) {
  Open({{"204_4_3", 0, 0},
        {"206_4_2", 1, 0},
        {"202_4_2", 2, 0},
        {"210_4_1", 3, 0},
        {"27_4_1", 4, 0},
        {"204_4_3", 5, 0, ITEM_STATUS::COBWEBBED}});
  const int gold = Store().Gold(), gems = Store().Gem();
  for (const char* cell : {"0_0", "1_0", "2_0", "3_0", "4_0", "5_0"}) Use(cell);
  EXPECT_EQ(Store().Gold(), gold + 8);
  EXPECT_EQ(Store().Gem(), gems + 3);
  EXPECT_EQ(Store().Energy(), 56);
  EXPECT_TRUE(Store().IsUnlimitedEnergy());
  EXPECT_EQ(SavedRecord().unlimitedEnergyTime, 300);
  // The locket pays nothing when used, so it stays to be sold, and the info bar offers no use for it.
  ASSERT_EQ(Board().ItemControllers.size(), 2);
  EXPECT_EQ(ViewAt("4_0").GetItemDataBase()->ID, "27_4_1");
  driver->Tap("4_0");
  EXPECT_TRUE(driver->Find("BtnInfoDetail"));
  EXPECT_FALSE(driver->Find("BtnUseType4"));
}

TEST_F(SourcesTest, WhatIsAskedDuringTheClocksFlourishHappensAfterIt) {
  Open({{kGenerator, 4, 3}});
  // Six uses empty the generator and the seventh brings up the recharging sign, whose end then
  // falls into the flourish: it is still there a second later and gone half a second after that.
  for (int i = 0; i < 7; ++i) Use("4_3");
  driver->Wait(0.5);
  ViewAt("4_3").DoAddTimeAnimation(0.5f);
  driver->Wait(1);
  EXPECT_TRUE(Shows("4_3", "goRecharging"));
  driver->Wait(0.5);
  EXPECT_FALSE(Shows("4_3", "goRecharging"));
  EXPECT_EQ(driver->Get("Clock").LocalPosition(), EffectItemController::kClockRest);
}

}  // namespace
}  // namespace tavora
