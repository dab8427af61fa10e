/*
 * Checks the bar that offers actions for the selected item: first the price rules on their own,
 * then the buttons in play. InfoBarTest opens a board with known prices, taps a cell, compares the
 * names of the buttons shown and presses them, then reads gems, coins and item records. Some
 * buttons ignore a press that follows too soon, so tests wait out kit::OnceGuard::kShowSeconds
 * between two presses that should both count.
 */
#include "board/board_fixture.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/info_bar/item_prices.h"
#include "board/items/item_controller.h"
#include "board/items/item_ids.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "foundation/core/clock.h"
#include "foundation/ui/ui_controller.h"
#include "scenes/kit/once.h"

namespace tavora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ItemPrices, FollowTheItemsCostAndTheTimeLeft) {
  // The figures fit one gem for each whole 25 of cost, seven times that for a cobweb, and at least
  // 1 for either. A cost of 40 holds one whole 25 and gives 1 and 7; 24 holds none, so both fall
  // back to 1.
  for (const auto& [cost, bubble, cobweb] : {std::tuple{24, 1, 1}, {40, 1, 7}, {50, 2, 14}, {250, 10, 70}}) {
    ItemDataBase item;
    item.Cost = cost;
    EXPECT_EQ(BubblePrice(item), bubble) << cost;
    EXPECT_EQ(CobwebPrice(item), cobweb) << cost;
  }
  // The price shrinks with the time left and is rounded down: 60 x 20 / 600 is 2, while 20 seconds
  // give 0.67 and so 0. Time overrun and a period of zero cost nothing either.
  EXPECT_EQ(SpeedUpPrice(60, 600, 20), 2);
  EXPECT_EQ(SpeedUpPrice(20, 600, 20), 0);
  EXPECT_EQ(SpeedUpPrice(-600, 600, 20), 0);
  EXPECT_EQ(SpeedUpPrice(60, 0, 20), 0);
}

TEST(ItemPrices, ProtectTheBestPieceOfAnEstablishedChain) {
  using enum Disposal;
  // The columns are level, price, best level seen, threshold and result. With a price, level 5 is
  // kept at a threshold of 5 but sold at 1, and level 4 is sold. Without one, a level 2 piece can
  // be removed once level 5 has been seen, and is kept before that.
  for (const auto& [level, price, seen, threshold, disposal] : {std::tuple{5, 9, 5, 5, Keep},
                                                                {5, 9, 5, 1, Sell},
                                                                {4, 9, 4, 5, Sell},
                                                                {2, 0, 5, 5, Remove},
                                                                {2, 0, 4, 5, Keep}}) {
    ItemDataBase item;
    item.ItemLevel = level;
    item.SellPrice = price;
    EXPECT_EQ(DisposalOf(item, seen, threshold), disposal) << level << " " << seen << " " << threshold;
  }
}

class InfoBarTest : public BoardPlayTest {
 protected:
  static constexpr int kSellPrice = 7, kBubblePrice = 3, kSpeedUpCost = 20;

  InfoBarTest() { SetTable("Info_Max_Level", "[]"); }

  /// With 10 gems and no coins. Everything but cocoa has a price.
  void OpenAt(int level, const Pieces& items) {
    Open(items, [](GameData& record) {
      for (const ItemRecord& item : record.IIDOnBoard) item->BubbleTimeStamp = item->DropItemTimeStamp = Clock::Now();
    });
    // Set after Open, which starts at level 3.
    Store().GetGameData().Level = level;
    Store().SetGem(10);
    Store().SetGold(0);
    for (const Piece& piece : items) {
      // Writes into the store's own table row, so the price holds for all pieces of that ID, not
      // just the one listed.
      auto& item = const_cast<ItemDataBase&>(*Store().GetItemDataBase(piece.id));
      item.SellPrice = piece.id == kCocoa ? 0 : kSellPrice;
      // BubblePrice takes one gem per 25 of cost, so 75 gives the 3 of kBubblePrice.
      item.Cost = 25 * kBubblePrice;
      item.SpeedUpCost = kSpeedUpCost;
    }
  }

  void Empty(const std::string& cell) {
    // Leaves neither drops nor stacks and starts the recharge now, so the whole period lies ahead.
    RecordAt(cell).CurrentItemCandrop = RecordAt(cell).Stack = 0;
    RecordAt(cell).DropItemTimeStamp = Clock::Now();
  }

  std::vector<std::string> ButtonsFor(const std::string& cell) {
    driver->Tap(cell);
    return Buttons();
  }

  static std::vector<std::string> Buttons() {
    std::vector<std::string> names;
    // Looks at the bar's direct children in their order, which the ElementsAre checks rely on.
    for (const auto& child : Bar().GetNode().Children())
      if (child->ActiveSelf() && child->Get<Button>()) names.push_back(child->name);
    return names;
  }

  void FinishVideo() {
    // The video has to run before its close button is tapped, and the reward needs a moment after
    // that.
    driver->Wait(3.1);
    driver->Tap("BtnCloseAd");
    driver->Wait(1.2);
  }

  static InfoDetailController& Bar() { return *UIController::Instance().InfoDetailController; }
};

TEST_F(InfoBarTest, OffersWhatSuitsTheItemAndTheLevel) {
  OpenAt(4,
         {{kPop, 0, 0}, {kGenerator, 1, 0}, {kCocoa, 2, 0}, {"204_4_2", 3, 0}, {kCone, 4, 0, ITEM_STATUS::COBWEBBED}});
  // Two drops are left, so the generator is not empty and the bar offers no recharge for it, just
  // the sale from level 5 on.
  RecordAt("1_0").CurrentItemCandrop = 2;
  EXPECT_TRUE(driver->Find("IntroduceText"));
  Shot("bar_introduction");
  EXPECT_THAT(ButtonsFor("0_0"), IsEmpty());
  EXPECT_FALSE(driver->Find("IntroduceText"));

  Store().GetGameData().Level = 5;
  EXPECT_THAT(ButtonsFor("1_0"), ElementsAre("BtnSell"));
  Shot("bar_generator");
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("BtnSell2"));
  EXPECT_THAT(ButtonsFor("4_0"), IsEmpty());
  EXPECT_FALSE(driver->Find("BtnInfoDetail"));
  Shot("bar_cobweb");

  EXPECT_THAT(ButtonsFor("3_0"), ElementsAre("BtnUseType4", "BtnSell2"));
  Shot("bar_currency");
  driver->Tap("BtnUseType4");
  EXPECT_EQ(Store().Gold(), 3);

  // Cocoa has no price, so it cannot be sold. With its chain seen up to level 3, it can be removed
  // instead.
  Store().GetGameData().CurrentUnlockItemLevel = {{"18", "3"}};
  EXPECT_THAT(ButtonsFor("2_0"), ElementsAre("BtnRemove"));
  Shot("bar_remove");
  driver->Tap("BtnRemove");
  EXPECT_EQ(IdAt("2_0"), kCocoa);
  driver->Tap("BtnSellConfirm");
  EXPECT_EQ(IdAt("2_0"), kCocoa) << "a double tap confirms nothing";
  driver->Wait(kit::OnceGuard::kShowSeconds);
  driver->Tap("BtnSellConfirm");
  EXPECT_EQ(IdAt("2_0"), "");

  driver->Tap("0_0");
  // The selected piece vanishes without the bar's doing, and the bar must return to its
  // introduction.
  Store().TakeItemsFromBoard({{kPop, "1"}});
  EXPECT_TRUE(driver->Find("IntroduceText"));
}

TEST_F(InfoBarTest, UndoesASaleOnlyForItsCoinsAndQueuesWhatFindsNoRoom) {
  // The board is full, so the sale frees its one empty cell.
  OpenAt(5, FilledAround({{kPop, 3, 3}}));
  const ItemRecord item = ViewAt("3_3").GetIngameItemData();
  driver->Tap("3_3");
  driver->Tap("BtnSell2");
  // A second click on the same sale must not pay again.
  Bar().OnBtnSellClick();
  EXPECT_EQ(Store().Gold(), kSellPrice);
  EXPECT_EQ(IdAt("3_3"), "");
  Shot("bar_sold");

  // The undo takes back what the sale paid: with 6 coins it is refused, with 7 it goes through and
  // leaves 0.
  Store().SetGold(kSellPrice - 1);
  driver->Tap("BtnUndo");
  EXPECT_EQ(IdAt("3_3"), "");
  Store().SetGold(kSellPrice);
  driver->Wait(kit::OnceGuard::kShowSeconds);
  driver->Tap("BtnUndo");
  EXPECT_EQ(ViewAt("3_3").GetIngameItemData(), item);
  EXPECT_EQ(Board().CurrentSelectedItem.Get(), &ViewAt("3_3"));
  EXPECT_EQ(Store().Gold(), 0);

  driver->Wait(kit::OnceGuard::kShowSeconds);
  driver->Tap("BtnSell2");
  // The cone takes the one free cell, so the undone piece has to wait in the queue.
  Board().SpawnItemController(kCone, *Board().GetItemHolder({3, 3}), {}, ITEM_STATUS::NONE);
  driver->Wait(kit::OnceGuard::kShowSeconds);
  driver->Tap("BtnUndo");
  EXPECT_THAT(Store().GetGameData().ListItemInQueue, ElementsAre(item));
  EXPECT_THAT(Buttons(), IsEmpty());
  driver->Wait(1);
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(InfoBarTest, FreesABubbleForGemsAndTheFirstForNothing) {
  OpenAt(3, {{kPop, 0, 0, ITEM_STATUS::DOUBLE_BUBBLE}, {kCone, 1, 0, ITEM_STATUS::DOUBLE_BUBBLE}});
  // At level 3 gems are the one way out; the video button appears in the level 4 test below.
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("btnUnlock"));
  driver->Tap("btnUnlock");
  EXPECT_TRUE(RecordAt("0_0").IsFree());
  EXPECT_EQ(Store().Gem(), 10 - kBubblePrice);
  EXPECT_EQ(Progress(Mission::FreeItem), 1);

  // One gem short, so the unlock below can succeed only if it is free.
  Store().SetGem(kBubblePrice - 1);
  std::erase(Store().GetGameData().Tutorials, "tutorialDoubBubble");
  driver->Tap("1_0");
  EXPECT_EQ(driver->TextOf("txtUnlockCost"), "Free");
  // The tutorial counts as done again before the tap, yet the price shown at the selection must
  // hold.
  Store().AddDoneTutorial("tutorialDoubBubble");
  driver->Tap("btnUnlock");
  EXPECT_TRUE(RecordAt("1_0").IsFree());
  EXPECT_EQ(Store().Gem(), kBubblePrice - 1);
}

TEST_F(InfoBarTest, MakesAnOfferWhenTheGemsFallShort) {
  OpenAt(5, {{kPop, 0, 0, ITEM_STATUS::DOUBLE_BUBBLE}});
  // One gem short: the tap must leave the bubble closed and bring up the starter pack.
  Store().SetGem(kBubblePrice - 1);
  driver->Tap("0_0");
  driver->Tap("btnUnlock");
  driver->Wait(1);
  EXPECT_FALSE(RecordAt("0_0").IsFree());
  EXPECT_TRUE(driver->Find("StarterPackPanel"));
}

TEST_F(InfoBarTest, AVideoFreesTheBubbleThatItWasStartedFor) {
  OpenAt(4, {{kPop, 0, 0, ITEM_STATUS::DOUBLE_BUBBLE}, {kCone, 1, 0, ITEM_STATUS::DOUBLE_BUBBLE}});
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("btnUnlockBubbleAds", "btnUnlock"));
  Shot("bar_bubble");
  driver->Tap("btnUnlockBubbleAds");
  // While the video runs, the bubble's minute is made to pass and another bubble is selected. The
  // reward must still go to 0_0, which must not have burst meanwhile.
  RecordAt("0_0").BubbleTimeStamp = RecordAt("0_0").BubbleTimeStamp.Earlier(100);
  ViewAt("1_0").OnSelectItem(true);
  FinishVideo();
  EXPECT_EQ(IdAt("0_0"), kPop);
  EXPECT_TRUE(RecordAt("0_0").IsFree());
  EXPECT_TRUE(RecordAt("1_0").IsBubble());

  // The selection is now 1_0. The video paid for the other bubble, so two gems do not free this
  // one.
  Store().SetGem(kBubblePrice - 1);
  driver->Tap("btnUnlock");
  EXPECT_TRUE(RecordAt("1_0").IsBubble());
  EXPECT_EQ(Store().Gem(), kBubblePrice - 1);
}

TEST_F(InfoBarTest, RechargesAGeneratorForGemsOrAVideo) {
  OpenAt(4, {{kGenerator, 0, 0}, {kGenerator, 5, 5}});
  Empty("0_0");
  Empty("5_5");
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("btnRechargeAds", "btnRechargeOrSpeedUp"));
  Shot("bar_recharge");
  driver->Tap("btnRechargeAds");
  FinishVideo();
  // The video gives one stack of 3, not the full 6.
  EXPECT_EQ(RecordAt("0_0").CurrentItemCandrop, 3);
  EXPECT_EQ(Store().Gem(), 10);

  // 80 seconds remain, and 80 x 20 / 600 is 2.67, rounded down to 2, so 10 gems become 8.
  RecordAt("5_5").DropItemTimeStamp = Clock::Now().Earlier(kPeriod - 80);
  EXPECT_THAT(ButtonsFor("5_5"), ElementsAre("btnRechargeOrSpeedUp"));
  driver->Tap("btnRechargeOrSpeedUp");
  EXPECT_EQ(RecordAt("5_5").CurrentItemCandrop, 3);
  EXPECT_EQ(Store().Gem(), 8);

  Empty("5_5");
  Bar().ResetData();
  // With the extra 1.1 seconds less than 19 remain, worth under one gem, and the text turns to
  // "Free".
  PassTime(kPeriod - 20);
  EXPECT_EQ(driver->TextOf("txtSpeedUpCost"), "Free");
}

TEST_F(InfoBarTest, OpensOneChestAtATimeAndHurriesIt) {
  OpenAt(4, {{kChest, 0, 0}, {kChest, 5, 5}});
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("BtnOpenChest"));
  EXPECT_EQ(driver->TextOf("txtOpenTime"), "10m");
  Shot("bar_chest");
  driver->Tap("BtnOpenChest");
  Shot("bar_opening");
  std::erase(Store().GetGameData().Tutorials, InfoDetailController::kRechargeTutorial);
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("btnRechargeOrSpeedUp")) << "the recharge tutorial is no chest's";
  EXPECT_EQ(driver->TextOf("txtBtnSpeedUpTitle"), "10:00");
  EXPECT_THAT(ButtonsFor("5_5"), IsEmpty());
  EXPECT_THAT(driver->TextOf("txtInfoDes"), HasSubstr(Tr("txt_info_open_1_chest")));

  // The full period costs 20 gems. A little time has passed since the opening began, so this is
  // enough and at most one is left over.
  Store().SetGem(kSpeedUpCost);
  driver->Tap("0_0");
  driver->Tap("btnRechargeOrSpeedUp");
  EXPECT_EQ(RecordAt("0_0").CurrentItemCandrop, 2);
  EXPECT_LE(Store().Gem(), 1);
  // The first chest is done, so the second may start. It then opens through time alone.
  EXPECT_THAT(ButtonsFor("5_5"), ElementsAre("BtnOpenChest"));
  driver->Tap("BtnOpenChest");
  PassTime(kPeriod);
  EXPECT_EQ(RecordAt("5_5").UnlockStart, IngameItemData::kOpened);
  EXPECT_THAT(Buttons(), IsEmpty());
}

TEST_F(InfoBarTest, OpensALuckyGiftForAVideoOrGems) {
  const auto bubble = ITEM_STATUS::DOUBLE_BUBBLE;
  SetTable("DailyMissions", R"([{"ID":7,"Rewards":[{"Key":"Gem","Value":"1"}],"Count":10}])");
  OpenAt(4, {{item_id::kLuckyGift, 0, 0, bubble}, {item_id::kLuckyGift, 1, 0, bubble}});
  // Starts as false, so that the video's gift is what turns it true.
  ItemController::Permissions().canAddBubbleLuckyGift = false;
  EXPECT_THAT(ButtonsFor("0_0"), ElementsAre("BtnAdsUnlockLuckyGift", "btnUnlockLuckyGifGem"));
  Shot("bar_lucky_gift");
  driver->Tap("BtnAdsUnlockLuckyGift");
  FinishVideo();
  // Kept to show later that opening the second gift for gems adds no view.
  const int views = ViewsToday(ItemController::LUCKY_GIFT_ADS_NAME);
  EXPECT_TRUE(ItemController::Permissions().canAddBubbleLuckyGift);
  // Read while the reward panel is still up: the reward must already be saved in the queue and the
  // first gift gone from the board, leaving the other one.
  const GameData saved = SavedRecord();
  ASSERT_EQ(saved.ListItemInQueue.size(), 1u);
  EXPECT_EQ(saved.ListItemInQueue[0]->ID, item_id::kTimeSkipBubble);
  EXPECT_EQ(saved.IIDOnBoard.size(), 1u);
  driver->Tap("RewardPanel/Body/BtnClose");
  driver->Wait(2);

  driver->Tap("1_0");
  driver->Tap("btnUnlockLuckyGifGem");
  driver->Wait(0.5);
  // A lucky gift costs 5 gems here, not the bubble price of 3 that its cost would give.
  EXPECT_EQ(Store().Gem(), 5);
  EXPECT_TRUE(driver->Find("RewardElement"));
  EXPECT_THAT(Store().GetGameData().IIDOnBoard, IsEmpty());
  EXPECT_EQ(Progress(Mission::FreeItem), 2) << "once for each gift";
  EXPECT_EQ(ViewsToday(ItemController::LUCKY_GIFT_ADS_NAME), views) << "gems leave the videos alone";
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(InfoBarTest, TheGiftIconShowsForTwentySecondsAndRestsAcrossARestart) {
  OpenAt(4, {{kPop, 0, 0}});
  driver->Wait(2);
  EXPECT_FALSE(driver->Find("goGift"));
  // At level 4 the icon stayed away; level 5 lets it appear.
  Store().GetGameData().Level = 5;
  driver->Wait(6);
  EXPECT_TRUE(driver->CanTap("goGift"));
  Shot("gift_icon");
  // 6 and 16 seconds make 22, more than the icon's twenty even if it came up at once.
  driver->Wait(16);
  EXPECT_FALSE(driver->Find("goGift"));

  Restart();
  GoTo(kMergeScene);
  driver->Wait(3);
  EXPECT_FALSE(driver->Find("goGift"));
  // The rest outlasted the restart, so the cooldown has to pass before the icon returns.
  PassTime(AdsController::GetAdsSettingByName("Ad_Luckygift_Map").adsCooldown);
  driver->Wait(2);
  driver->Tap("goGift");
  FinishVideo();
  EXPECT_TRUE(driver->Find("RewardElement"));
  // The reward goes into the queue, not straight onto the board.
  EXPECT_EQ(Store().CountItemInQueue(), 1);
}

}  // namespace
}  // namespace tavora
