/*
 * Drives the inventory the way a player does, by dragging items onto its button and tapping cells
 * in its panel, then compares labels, cells and item records. The fixture replaces the slot prices
 * before a board opens, and its helpers wait after each gesture so that the checks see a settled
 * screen. Storing, taking back, buying slots and the queue beside the board each get a test;
 * several hinge on exactly how many board cells are free.
 */
#include "board/board_fixture.h"
#include "foundation/core/clock.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {
namespace {

using testing::ElementsAre;

class InventoryTest : public BoardPlayTest {
 protected:
  // All 32 slots cost 4 here, so the purchases below can be counted by hand.
  InventoryTest() { SetTable("Buy_Slot", json::Dump(std::vector<int>(32, 4))); }

  void Put(const std::string& cell) {
    driver->Drag(cell, "BtnInventory");
    driver->Wait(0.6);
  }

  void OpenPanel() {
    driver->Tap("BtnInventory");
    driver->Wait(0.4);
  }

  std::vector<std::string> Cells() const {
    std::vector<std::string> names;
    for (const auto& cell : driver->Get("TaskContent").Children()) names.push_back(cell->name);
    return names;
  }
};

TEST_F(InventoryTest, StoresFreeItemsUntilItIsFull) {
  Open({{kCone, 0, 0}, {kPop, 1, 0}, {kCocoa, 2, 0}, {kPart, 3, 0}, {kChest, 4, 0}});
  // The record is put straight into the opening state, so the refusal that follows comes from a
  // chest under way.
  RecordAt("4_0").UnlockStart = IngameItemData::kOpening;
  RecordAt("4_0").DropItemTimeStamp = Clock::Now();
  Put("4_0");
  EXPECT_EQ(driver->TextOf("MainCanvas/notification"), "You can't place this item in the inventory");
  EXPECT_EQ(driver->TextOf("BtnInventory/Count"), "0/3");
  // Four items meet three slots, so kPart is refused. The three puts that succeed take at least
  // 1.8 seconds, which lets the first toast go; while it showed, the second would be dropped.
  for (const char* cell : {"0_0", "1_0", "2_0", "3_0"}) Put(cell);
  EXPECT_EQ(driver->TextOf("MainCanvas/notification"), "Inventory's full");
  EXPECT_EQ(driver->TextOf("BtnInventory/Count"), "3/3");
  EXPECT_EQ(Store().CountItem(kPart), 1);
  // A refused item goes home, not to the last cell that its drag crossed.
  Carry({Pixel("3_0"), Pixel("4_0"), Pixel("BtnInventory")});
  driver->Up();
  driver->Wait(0.6);
  EXPECT_EQ(IdAt("4_0"), kChest);
  EXPECT_EQ(IdAt("3_0"), kPart);
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(InventoryTest, GivesAnItemBackWithItsClockStopped) {
  Open(FilledAround({{kGenerator, 4, 0}}));
  const ItemRecord item = ViewAt("4_0").GetIngameItemData();
  // With no charges and no stack left, a recharge during storage would show up as a charge.
  item->CurrentItemCandrop = item->Stack = 0;
  const Moment stamp = item->DropItemTimeStamp = Clock::Now();
  Put("4_0");
  // The cone takes the cell just vacated, so the board is full again and the first tap on
  // StoredItem has nowhere to put the item.
  Board().SpawnItemController(kCone, *Board().GetItemHolder({4, 0}), {}, ITEM_STATUS::NONE);
  PassTime(kPeriod);
  OpenPanel();
  Shot("inventory");
  driver->Tap("StoredItem");
  EXPECT_THAT(Cells(), ElementsAre("StoredItem", "EmptySlot", "EmptySlot", "BuySlot"));

  // Freeing 2_2 gives the second tap its room. The same record must come back, with its stamp
  // moved on by the period spent in storage, give or take the driver's waits; a stamp left alone
  // would make a charge due at once.
  ViewAt("2_2").OnRemove();
  driver->Tap("StoredItem");
  driver->Wait(0.1);
  EXPECT_EQ(ViewAt("2_2").GetIngameItemData(), item);
  EXPECT_NEAR(SecondsBetween(stamp, item->DropItemTimeStamp), kPeriod, 5);
  EXPECT_EQ(item->CurrentItemCandrop, 0);
  EXPECT_EQ(item->SubTypeDropTimeStamp, Moment{});
  EXPECT_THAT(Cells(), ElementsAre("EmptySlot", "EmptySlot", "EmptySlot", "BuySlot"));

  driver->Tap("InventoryPanel/Body/BtnClose");
  driver->Wait(0.35);
  OpenPanel();
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("BuySlot")) << "it reopens during its closing";
}

TEST_F(InventoryTest, SellsSlotsUpToTheLast) {
  Open({{kCone, 0, 0}});
  // Seven gems buy one slot at 4 and leave 3, so the second tap cannot pay: the count stops at 4
  // and the notice shows.
  Store().SetGem(7);
  OpenPanel();
  driver->Tap("BuySlot");
  driver->Wait(0.1);
  driver->Tap("BuySlot");
  driver->Wait(0.6);
  EXPECT_EQ(Store().Gem(), 3);
  EXPECT_EQ(driver->TextOf("BtnInventory/Count"), "0/4");
  EXPECT_EQ(driver->Get("textNoti").alpha, 1);

  Store().SetGem(4);
  // One purchase from 31 reaches the end of the 32 prices, and BuySlot must then give way to a
  // plain slot.
  Store().GetGameData().InventorySlot = 31;
  driver->Tap("BuySlot");
  driver->Wait(0.1);
  EXPECT_EQ(Cells(), std::vector<std::string>(32, "EmptySlot"));
}

TEST_F(InventoryTest, TheQueueHandsItsItemsOutInOrderWhileThereIsRoom) {
  Open(FilledAround({}, {{1, 1}, {2, 2}}), [](GameData& record) {
    record.ListItemInQueue = {Item(kCone), Item(kPop), Item(kCocoa)};
  });
  EXPECT_EQ(driver->TextOf("txtNumber"), "3");
  EXPECT_TRUE(driver->Find("goHand"));
  Shot("queue");
  // Two cells are free for three items, so the third tap leaves kCocoa at the head of the queue,
  // without a number since it is alone.
  for (int i = 0; i < 3; ++i) {
    driver->Tap("ItemInQueue");
    driver->Wait(0.3);
  }
  EXPECT_EQ(Store().CountItem(kCone) + Store().CountItem(kPop), 2);
  EXPECT_EQ(driver->Get("ItemInQueue").Get<DisplayItem>()->Id, kCocoa);
  EXPECT_FALSE(driver->Find("txtNumber"));

  ViewAt("0_0").OnRemove();
  driver->Tap("ItemInQueue");
  driver->Wait(1);
  EXPECT_EQ(IdAt("0_0"), kCocoa);
  EXPECT_FALSE(driver->Find("tfInQueue"));
  EXPECT_TRUE(BoardIsSound());
}

}  // namespace
}  // namespace tavora
