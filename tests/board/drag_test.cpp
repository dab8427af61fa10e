/*
 * Plays drags on hand-set boards and checks where the piece ends, what merges, and what a merge
 * brings along: bubbles, coins and opened neighbours. Each test opens a board, moves the finger
 * through the driver and reads the cells back, usually closing with BoardIsSound. The last test
 * does the same with seeded random moves, where soundness after each step takes the place of exact
 * results.
 */
#include "board/board_fixture.h"
#include "board/items/base_item_controller.h"
#include "board/items/item_ids.h"
#include "foundation/core/clock.h"

namespace tavora {
namespace {

using DragTest = BoardPlayTest;
using enum ITEM_STATUS;

TEST_F(DragTest, TheItemIsUnderThePointerInTheSameFrameAndPreviewsAMerge) {
  Open({{kCone, 1, 1}, {kCone, 5, 5}});
  const Node& view = ViewAt("1_1").GetTransform();
  Carry({Pixel("1_1"), {200, 300}});
  // Nothing waits between the move and this check, so a piece that eased after the finger would
  // still be too far away.
  EXPECT_LT(glm::distance(Driver::CenterOf(view), Vec2{200, 300}), 1);
  driver->Move(Pixel("5_5"));
  EXPECT_TRUE(Shows("1_1", "effCanMerge") && Plays("5_5", "ItemMergeOn"));
  driver->Move(Pixel("5_5") + Vec2{14});
  driver->Wait(0.3);
  Shot("board_drag");
  // Moving on to an empty cell has to end both halves of the preview, the effect on the dragged
  // piece and the animation on the target.
  driver->Move(Pixel("6_5"));
  EXPECT_FALSE(Shows("1_1", "effCanMerge") || Plays("5_5", "ItemMergeOn"));
}

TEST_F(DragTest, LockStatesDecideWhatMovesSwapsAndMerges) {
  enum Outcome { Stays, Swaps, Merges };
  // Both pieces are the same cone, so the lock states alone decide. The order matters: a free cone
  // merges into a cobwebbed one, but a cobwebbed one cannot be dragged onto a free one.
  const struct {
    ITEM_STATUS dragged, target;
    Outcome outcome;
  } cases[] = {{NONE, NONE, Merges},        {NONE, COBWEBBED, Merges},  {NONE, DOUBLE_BUBBLE, Swaps},
               {NONE, SEAL_TO_NONE, Swaps}, {NONE, SEAL_CARTON, Stays}, {DOUBLE_BUBBLE, NONE, Swaps},
               {COBWEBBED, NONE, Stays},    {SEAL_CARTON, NONE, Stays}, {SEAL_TO_NONE, NONE, Stays}};
  Open({{kContainer, 0, 6}});
  const auto place = [](const std::string& cell, ITEM_STATUS status) {
    const ItemRecord item = Item(kCone, 0, 0, status);
    // A bubble's time runs from here, so it does not burst in the middle of its case.
    item->BubbleTimeStamp = Clock::Now();
    Board().SpawnItemController(item, *Board().GetItemHolder(Point(cell)), Vec2{0});
    return item;
  };
  for (const auto& [draggedStatus, targetStatus, outcome] : cases) {
    SCOPED_TRACE(fmt::format("{} onto {}", static_cast<int>(draggedStatus), static_cast<int>(targetStatus)));
    const ItemRecord dragged = place("8_0", draggedStatus), target = place("7_0", targetStatus);
    driver->Wait(0.6);
    driver->Drag("8_0", "7_0");
    EXPECT_EQ(IdAt("7_0"), outcome == Merges ? kPop : kCone);
    EXPECT_EQ(IdAt("8_0"), outcome == Merges ? "" : kCone);
    // After a swap and after a refusal both cells show a cone, so the IDs cannot tell them apart.
    // The target's own record can: it moves to 8_0 only in a swap.
    EXPECT_EQ(target->Point, outcome == Swaps ? Point(8, 0) : Point(7, 0));
    EXPECT_EQ(RecordAt("7_0").ITEM_STATUS, outcome == Merges ? NONE : outcome == Swaps ? draggedStatus : targetStatus);
    EXPECT_TRUE(BoardIsSound());
    // Clears both cells for the next case. After a merge 8_0 is already empty, and ViewAt needs an
    // item.
    for (const char* cell : {"7_0", "8_0"})
      if (!IdAt(cell).empty()) ViewAt(cell).OnRemove();
  }
}

TEST_F(DragTest, ADragEndsInTheLastCellCrossedUnlessItComesHome) {
  Open({{kCone, 1, 1}, {kCone, 2, 1}});
  // The path crosses an equal cone, so a merge was within reach. Coming home must cancel it; a
  // merge would leave one pop and an empty cell.
  Carry({Pixel("1_1"), Pixel("2_1"), Pixel("1_1")});
  driver->Up();
  EXPECT_EQ(IdAt("1_1") + IdAt("2_1"), std::string(kCone) + kCone);

  // Grabbed while it still glides, it is lifted as soon as it can be.
  Carry({Pixel("1_1"), Pixel("1_2")});
  driver->Wait(0.6);
  // The finger is lifted at (100, 200), yet the piece belongs in 1_6, the last cell it crossed.
  for (const Vec2 point : {Pixel("1_6"), Vec2{100, 200}}) driver->Move(point);
  driver->Up();
  EXPECT_EQ(IdAt("1_6"), kCone);

  Carry({Pixel("1_6"), Pixel("4_4")});
  // Movement is switched off in mid-drag, so the piece goes back to 1_6 although 4_4 was crossed
  // last.
  Board().SetGlobalMove(false);
  driver->Up();
  EXPECT_EQ(IdAt("1_6"), kCone);
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(DragTest, AMergeUnsealsItsSidesPaysCoinsFromLevelSevenAndPoolsCharges) {
  Open({{"17_1_6", 0, 0},
        {"17_1_6", 4, 3},
        {kCone, 4, 4, SEAL_CARTON},
        {kCone, 3, 4, SEAL_CARTON},
        {kPart, 8, 0},
        {kPart, 8, 1},
        {kGenerator, 8, 5},
        {kGenerator, 8, 6},
        {"17_1_8", 0, 5},
        {"17_1_8", 0, 6}});
  driver->Drag("0_0", "4_3");
  driver->Wait(0.15);
  Shot("board_merge");
  EXPECT_EQ(IdAt("4_3"), "17_1_7");
  EXPECT_TRUE(Heard("sfx_merge_06") && Shows("4_3", "Selecting"));
  EXPECT_EQ(IdAt("5_3"), "204_4_3");
  // 4_4 shares a side with the merge at 4_3, so its carton opens to a cobweb. 3_4 touches it at a
  // corner and stays sealed.
  EXPECT_EQ(RecordAt("4_4").ITEM_STATUS, COBWEBBED);
  EXPECT_EQ(RecordAt("3_4").ITEM_STATUS, SEAL_CARTON);
  // Level 7 comes from the merge; the two 17_1_8 pieces laid out at the start do not count.
  EXPECT_EQ(Board().GetCurrentUnlockItemLevel(17), 7);

  driver->Drag("8_0", "8_1");
  // A generator born of a merge starts with one stack of 3, not with the full 3 x 2 = 6.
  EXPECT_EQ(RecordAt("8_1").CurrentItemCandrop, 3);
  // Both generators start with 6 charges. This use spends one, which leaves 5 + 6 = 11 for the
  // merge to pool.
  Use("8_5");
  driver->Drag("8_5", "8_6");
  EXPECT_EQ(RecordAt("8_6").CurrentItemCandrop, 15) << "11 charges make three whole stacks, now of five";
  // The top of a chain has nothing to merge into, so both pieces must survive.
  driver->Drag("0_5", "0_6");
  EXPECT_EQ(Store().CountItem("17_1_8"), 2);
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(DragTest, BubblesFollowMergesOncePerIdAndBurstEvenUnderTheFinger) {
  Open({{kCone, 0, 0}, {kCone, 1, 0}, {kCone, 0, 5}, {kCone, 1, 5}, {kCocoa, 5, 3}, {kCocoa, 6, 3}});
  AlwaysBubble();
  driver->Drag("0_0", "1_0");
  driver->Drag("0_5", "1_5");
  // Both merges make a pop, and the second makes no bubble while one with that ID is waiting.
  EXPECT_EQ(Board().CountBubbleItem(), 1);
  EXPECT_TRUE(IdAt("2_0") == kPop && Plays("2_0", "ItemBubble"));

  // 55 seconds, the 1.1 of PassTime and the 4 below come to 60.1, so the bubble's minute runs out
  // while the finger holds it. The coins that replace it stay in the drag and land in 4_4.
  PassTime(55);
  Carry({Pixel("2_0"), Pixel("3_3")});
  driver->Wait(4);
  driver->Move(Pixel("4_4"));
  driver->Up();
  EXPECT_TRUE(IdAt("4_4") == "204_4_3" && Heard("sfx_bubble_break"));
  EXPECT_FALSE(Store().IsContainInListBubbleID(kPop));

  // With both chances at 100, one merge makes two bubbles: 209_4_1 and the lucky gift.
  Store().DoubleBubbleConfig.Change209_4_1_Percent = 100;
  Store().DoubleBubbleConfig.LuckyGiftPercent = 100;
  driver->Drag("5_3", "6_3");
  EXPECT_EQ(IdAt("7_3") + " " + IdAt("7_4"), "209_4_1 300_1_1");
  // The same minute then passes for both bubbles. The one whose video is being watched stays, and
  // the other turns into coins.
  ViewAt("7_4").SetWatchingAdsBubble(true);
  PassTime(60);
  EXPECT_EQ(IdAt("7_3") + " " + IdAt("7_4"), "204_4_3 300_1_1");
  EXPECT_TRUE(BoardIsSound());
}

// Neither leaving the board nor a new start lets a second lucky gift join one that waits there.
TEST_F(DragTest, ALuckyGiftOnTheBoardRulesOutASecond) {
  Open({{kCone, 0, 0}, {kCone, 1, 0}, {kCocoa, 0, 5}, {kCocoa, 1, 5}, {kPop, 5, 3}, {kPop, 6, 3}});
  // Counts in the saved record rather than among the views.
  const auto luckyGifts = [] {
    return std::ranges::count(Store().GetGameData().IIDOnBoard, std::string(item_id::kLuckyGift),
                              [](const ItemRecord& item) { return item->ID; });
  };
  const auto merge = [&](const char* from, const char* to) {
    AlwaysBubble();
    // Has to follow AlwaysBubble, which resets the percentages.
    Store().DoubleBubbleConfig.LuckyGiftPercent = 100;
    driver->Drag(from, to);
  };
  // Each merge makes a plain bubble too, which is taken away so that the bubbles stay too few to rule out a gift.
  const auto leave = [&] {
    // The board is left first because the bubbles are erased straight from the record, past any
    // view. The next visit starts from what remains.
    GoTo(kDecorationScene);
    std::erase_if(Store().GetGameData().IIDOnBoard,
                  [](const ItemRecord& item) { return item->IsBubble() && item->ID != item_id::kLuckyGift; });
  };
  merge("0_0", "1_0");
  ASSERT_EQ(luckyGifts(), 1);
  leave();
  GoTo(kMergeScene);
  merge("0_5", "1_5");
  EXPECT_EQ(luckyGifts(), 1) << "after a visit to the restaurant";
  leave();
  Restart();
  GoTo(kMergeScene);
  merge("5_3", "6_3");
  EXPECT_EQ(luckyGifts(), 1) << "after a new start";
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(DragTest, AStoredChestLeavesItsCellAndGivesUpItsOpening) {
  Open({{kChest, 2, 2}}, [](GameData& record) {
    record.IIDOnBoard[0]->UnlockStart = IngameItemData::kOpening;
    record.IIDOnBoard[0]->DropItemTimeStamp = Clock::Now();
    record.CurrentUnlockChest = record.IIDOnBoard[0]->InstanceID;
  });
  Carry({Pixel("2_2"), Pixel("2_0"), Pixel("BtnInventory")});
  // The held piece is told by hand that it is over the inventory. This must come between Carry and
  // Up, as CurrentMoveItem is the piece under the finger.
  Board().CurrentMoveItem->GetTransform().Get<BaseItemController>()->SetIsDropInventory(true);
  driver->Up();
  const GameData& record = Store().GetGameData();
  ASSERT_EQ(record.IIDInInventory.size(), 1);
  // Both marks of the opening must go, the chest's own and CurrentUnlockChest. One chest opens at
  // a time, so a mark left behind would block the others.
  EXPECT_EQ(record.IIDInInventory[0]->UnlockStart, IngameItemData::kClosed);
  EXPECT_TRUE(record.IIDOnBoard.empty() && record.CurrentUnlockChest.empty());
  EXPECT_TRUE(BoardIsSound());
}

TEST_F(DragTest, TheHintPrefersACobwebAndStopsAtATap) {
  // The cocoa pair could merge as well, but the hint has to choose a cone with the cobwebbed one
  // at 6_2.
  Open({{kCocoa, 0, 0}, {kCocoa, 1, 0}, {kCone, 2, 2}, {kCone, 3, 3}, {kCone, 6, 2, COBWEBBED}});
  const Node& icon = *ViewAt("2_2").GetTransform().Find("Icon");
  // The hint shows as the icon sliding inside its view, so the test watches the icon's offset,
  // which a tap elsewhere must return to exactly zero.
  ASSERT_TRUE(driver->WaitUntil([&] { return icon.LocalPosition().x > 17; }, 6));
  EXPECT_TRUE(Board().IsHinted(ViewAt("6_2")));
  driver->Tap("0_0");
  EXPECT_EQ(icon.LocalPosition(), Vec2{0});
}

class RandomPlayTest : public BoardPlayTest {
 protected:
  // Range leaves out its upper bound, so these are valid cells.
  Vec2 AnyCell() { return Pixel(fmt::format("{}_{}", dice.Range(0, Point::kColumns), dice.Range(0, Point::kRows))); }

  // Some item's cell; with `twin`, by preference that of an equal item.
  Node& AnyItem(const std::string& twin = "") {
    std::vector<IHolder*> cells = Board().GetItemHoldersContainItem(twin);
    if (cells.empty())
      for (const Ref<IHolder>& cell : Board().ItemHolders)
        if (cell->GetIItem()) cells.push_back(cell.Get());
    // On a bare board the list would be empty and at() would throw.
    return cells.at(dice.Range(0, static_cast<int>(cells.size())))->GetTransform();
  }

  // Called with the finger down, so what happens here hits a piece in mid-drag. Five of the sixty
  // rolls do something, and the change of scene needs a further one in three: once in 180 drags on
  // average.
  void Interrupt() {
    switch (dice.Range(0, 60)) {
      case 0:
        return PassTime(BaseItemController::kBubbleSeconds);
      case 1:
        World::Current().SetFocus(false);
        return World::Current().SetFocus(true);
      case 2:
        return driver->Wait(1.1);
      case 3:
        // A locked piece may not have been lifted, so there may be nothing in hand.
        if (Board().CurrentMoveItem) Board().DestroyItem(Board().CurrentMoveItem->GetIngameItemData());
        return;
      case 4:
        if (dice.Range(0, 3) > 0) return;
        GoTo(kDecorationScene);
        GoTo(kMergeScene);
        return AlwaysBubble();
    }
  }

  void Drag() {
    const Node& from = AnyItem();
    // Cell nodes bear their cell's name, which is why IdAt accepts it. The twin may turn out to be
    // the same cell.
    const Vec2 twin = Driver::CenterOf(AnyItem(IdAt(from.name)));
    // Repeating the twin weights the choice: three ends in seven aim at a merge.
    const Vec2 ends[] = {twin, twin, twin, AnyCell(), AnyCell(), {300, 120}, Pixel("BtnInventory")};
    Carry({Driver::CenterOf(from), AnyCell()});
    Interrupt();
    driver->Move(ends[dice.Range(0, static_cast<int>(std::size(ends)))]);
    driver->Up();
  }

  void Tap() {
    const Vec2 point = Driver::CenterOf(AnyItem());
    for (int taps = dice.Range(1, 5); taps > 0; --taps) {
      driver->Down(point);
      driver->Up();
    }
  }

  // Keeps every kind in play, and the board now and then full.
  void Restock() {
    // The bounds of Range below, 10 and 7, must match the lengths of these two lists.
    const char* ids[] = {kGenerator, kHamper, kPantryBox, kPiggyBank, kChest, kHen, kPart, kCone, "209_4_5", "17_1_6"};
    const ITEM_STATUS states[] = {NONE, NONE, NONE, NONE, COBWEBBED, SEAL_CARTON, SEAL_TO_NONE};
    if (IHolder* cell = Board().GetRandomEmptyItemHolder())
      return Board().SpawnItemController(ids[dice.Range(0, 10)], *cell, Vec2{0}, states[dice.Range(0, 7)]);
    // Reached when no cell is empty: twenty random pieces make room again.
    for (int i = 0; i < 20; ++i) ViewAt(AnyItem().name).OnRemove();
  }

  // The fixed seed makes a failing step come back at the same step.
  Random dice{7};
};

TEST_F(RandomPlayTest, TheBoardStaysSoundThroughALongRunOfTapsAndDrags) {
  Open({{kGenerator, 4, 3}, {kHen, 1, 1}, {kCone, 0, 0, SEAL_CARTON}, {kCone, 1, 0, COBWEBBED}}, [](GameData& record) {
    record.InventorySlot = 20;
    Store().SetEnergy(100000);
  });
  AlwaysBubble();
  for (int step = 0; step < 1500; ++step) {
    Board().HourglassCanvas = {};
    Store().DiscoveryList.clear();
    // Half the steps drag, three in ten tap and two in ten restock.
    const int move = dice.Range(0, 10);
    move < 5 ? Drag() : move < 8 ? Tap() : Restock();
    // Checked before the wait, so the board must be sound even while pieces still glide.
    ASSERT_TRUE(BoardIsSound()) << "after step " << step;
    driver->Wait(dice.Range(0, 8) == 0 ? 0.6 : 0);
  }
  // Restock adds nothing of chain 17 above level 6, so level 7 proves that merges took place.
  EXPECT_GE(Board().GetCurrentUnlockItemLevel(17), 7) << "the run merged";
  driver->Wait(1);
  // Once at rest, each view must lie at the centre of its cell; one left hanging by a drag would
  // show here.
  for (const Ref<IItem>& view : Board().ItemControllers)
    EXPECT_LT(glm::length(view->GetTransform().LocalPosition()), 0.01f);
}

}  // namespace
}  // namespace tavora
