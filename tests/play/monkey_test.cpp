// Random play. TAVORA_MONKEY_STEPS is the number of steps from each save, and TAVORA_SEED picks the run.
#include <deque>

#include "board/items/item_data_base.h"
#include "board/scene/game_play_controller.h"
#include "engine/ui/controls.h"
#include "play/play_fixture.h"
#include "support/board_invariant.h"

namespace tavora {
namespace {

constexpr int kDefaultSteps = 200;
constexpr int kStepsBetweenReturns = 40;
// A long run says how far it has come.
constexpr int kStepsBetweenReports = 10000;
constexpr size_t kStepsRemembered = 25;
// Left to come, so that they start in the middle of whatever else is going on.
constexpr const char* kLaterTutorials[] = {
    "ShowEventPass",   "ShowDailyMission", "ShowRateUsPrompt", "ShopTutorial", "DailyTutorial",
    "FirstBuyEnergy",  "23_6_1",           "27_4_1",           "204_4_3",      "107_6_1",
    "209_4_5",         "207_7_1",          "202_4_5",          "20000000",     "tutorialDoubBubble",
    "tutorialRecharge"};

// Plays weighted random moves from a save at the level given as the parameter, and checks the game
// after each one. All choices come from one seeded generator, so adding, removing or reordering a
// roll changes the whole run for a given seed.
class Monkey : public PlayTest, public testing::WithParamInterface<int> {
 protected:
  /// Some of every kind of item on an open board, and enough money to reach what it buys.
  static void Enrich(GameData& record) {
    std::erase_if(record.IIDOnBoard, [](const ItemRecord& item) { return !item->IsFree() && item->Point.Y < 5; });
    // These go to the queue and reach the board through play. Two of the ids stand twice, so that
    // there are equal items to drag together.
    for (const char* id : {"4_1_3", "4_1_3", "23_6_1", "107_6_1", "19_3_1", "20_5_1", "21_2_1", "201_7_1", "203_7_1",
                           "205_7_2", "207_7_1", "209_4_2", "210_4_1", "202_4_4", "202_4_4", "27_4_1"})
      Store().AddItemInQueue(Item(id), false);
    for (const char* id : kLaterTutorials) std::erase(record.Tutorials, id);
    Store().SetGold(3000);
    Store().SetGem(300);
  }

  void Step() {
    struct Move {
      int weight;
      void (Monkey::*make)();
    };
    // The weights add up to 1000, so each reads as a share in thousandths: StartAgain, with 5,
    // comes about once in the default 200 steps.
    static constexpr Move kMoves[] = {{330, &Monkey::TapButton},  {200, &Monkey::TapItem}, {40, &Monkey::TapAnywhere},
                                      {130, &Monkey::DragItem},   {50, &Monkey::Swipe},    {10, &Monkey::Pinch},
                                      {15, &Monkey::FinishOrder}, {190, &Monkey::Linger},  {30, &Monkey::JumpClock},
                                      {5, &Monkey::StartAgain}};
    int total = 0;
    for (const Move& move : kMoves) total += move.weight;
    // The roll has to stay below the total, or no move would be picked. A roll of 540 goes to 210,
    // 10 and then -30, which picks TapAnywhere.
    int roll = chance.Range(0, total);
    for (const Move& move : kMoves)
      if ((roll -= move.weight) < 0) return (this->*move.make)();
  }

  // Reports the first thing found wrong, in the order of errors from the driver, negative
  // currencies and the state of the board.
  testing::AssertionResult AllIsWell() {
    if (const auto errors = driver->TakeErrors(); !errors.empty()) return testing::AssertionFailure() << errors.front();
    for (const Collectible& currency : Store().GetGameData().collectibles)
      if (currency.amount < 0) return testing::AssertionFailure() << currency.amount << " of currency " << currency.id;
    return BoardIsSound();
  }

  std::string LastSteps() const { return fmt::format("\nafter:\n  {}", fmt::join(history, "\n  ")); }

 private:
  // Moves are noted before they are made, so the history still names the one that failed. A stroke
  // that is interrupted adds further lines of its own.
  void Note(std::string step) {
    history.push_back(std::move(step));
    if (history.size() > kStepsRemembered) history.pop_front();
  }
  bool OneIn(int count) { return chance.Range(0, count) == 0; }
  template <class List>
  auto AnyOf(const List& list) {
    // The list must not be empty. The element is returned by value, so a picked order is a copy.
    return list[static_cast<size_t>(chance.Range(0, static_cast<int>(std::size(list))))];
  }
  Vec2 AnyPoint() { return {chance.Range(0.f, options.size.x), chance.Range(0.f, options.size.y)}; }

  void Press(Vec2 point, int times) {
    for (; times > 0; --times) {
      driver->Down(point);
      driver->Up();
    }
  }

  void TapButton() {
    std::vector<Node*> targets = Targets();
    // Board items are left to TapItem, which has its own weight.
    std::erase_if(targets, [](const Node* node) { return node->Get<IItem>() != nullptr; });
    if (targets.empty()) return Linger();
    const Node& target = *AnyOf(targets);
    const int times = OneIn(5) ? 2 : 1;
    Note(fmt::format("tap {} x{}", target.Path(), times));
    // The centre is worked out once, before the first press, so a second tap lands on the same
    // spot even if the first has closed the target.
    Press(Driver::CenterOf(target), times);
  }

  // Empty away from the board, where the callers turn to a button or a swipe instead.
  static std::vector<IItem*> MovableItems() {
    std::vector<IItem*> items;
    if (IsAtBoard())
      for (const Ref<IItem>& item : GamePlayController::Instance().ItemControllers)
        if (item->GetIngameItemData()->CanMove()) items.push_back(item.Get());
    return items;
  }

  void TapItem() {
    const std::vector<IItem*> items = MovableItems();
    if (items.empty()) return TapButton();
    IItem& item = *AnyOf(items);
    const int times = chance.Range(1, 5);
    Note(fmt::format("tap {} x{}", item.GetIngameItemData()->ID, times));
    Press(Driver::CenterOf(item.GetTransform()), times);
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
    Press(point, 1);
  }

  /// Now and then the game is interrupted, or time passes, with the finger still down.
  void Stroke(Vec2 from, Vec2 to) {
    driver->Down(from);
    // A stroke from 0 to 100 passes 30 and 70 and reaches 100 before the finger is lifted.
    for (const float share : {0.3f, 0.7f, 1.f}) driver->Move(Lerp(from, to, share));
    if (OneIn(15)) JumpClock();
    if (OneIn(10)) Linger();
    driver->Up();
  }

  Vec2 DestinationFor(IItem& item) {
    const GamePlayController& board = GamePlayController::Instance();
    if (OneIn(8)) return Driver::CenterOf(*board.BtnInventory);
    // An equal item is passed over one time in four, so with a single twin on the board about two
    // drags in three end on it (7/8 of 3/4). The rest go to a random point or a random cell.
    for (const Ref<IItem>& other : board.ItemControllers)
      if (other.Get() != &item && other->GetIngameItemData()->ID == item.GetIngameItemData()->ID && !OneIn(4))
        return Driver::CenterOf(other->GetTransform());
    return OneIn(5) ? AnyPoint() : Driver::CenterOf(AnyOf(board.ItemHolders)->GetTransform());
  }

  void DragItem() {
    const std::vector<IItem*> items = MovableItems();
    if (items.empty()) return Swipe();
    IItem& item = *AnyOf(items);
    const Vec2 to = DestinationFor(item);
    // Noted before the stroke, which may merge the item away.
    Note(fmt::format("drag {} to {:.0f},{:.0f}", item.GetIngameItemData()->ID, to.x, to.y));
    Stroke(Driver::CenterOf(item.GetTransform()), to);
  }

  void Swipe() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Note(fmt::format("swipe {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    Stroke(from, to);
  }

  void Pinch() {
    Note("pinch");
    driver->Pinch(chance.Range(0.5f, 2.f));
  }

  /// Chance alone would never fill an order, and so never see a level end.
  void FinishOrder() {
    if (!IsAtBoard() || Store().ListGameCurrentTasks.empty()) return;
    // A copy, because spawning items and waiting run the game while its conditions are still being
    // read.
    const GameTask order = AnyOf(Store().ListGameCurrentTasks);
    Note("supply " + order.TaskID);
    GamePlayController& board = GamePlayController::Instance();
    // On a full board there is no empty cell, and the wanted item is left out.
    for (const KeyValue& wanted : order.CompleteCondition)
      if (IHolder* cell = board.GetRandomEmptyItemHolder())
        board.SpawnItemController(wanted.Key, *cell, Vec2{0}, ITEM_STATUS::NONE);
    driver->Wait(0.6);
    TapFirstOf({"BtnFinish"});
  }

  void Linger() {
    // One wait in eight may last up to 2 seconds, the others up to half a second.
    const float seconds = chance.Range(0.f, OneIn(8) ? 2.f : 0.5f);
    Note(fmt::format("wait {:.2f}", seconds));
    driver->Wait(seconds);
  }

  /// From a moment to weeks, and one time in three backward.
  double AnyJump() {
    static constexpr float kLongest[] = {0, 90, 3600, kSecondsPerDay, 25 * kSecondsPerDay};
    // The upper bound is picked first, so that short jumps are as common as long ones. Drawn
    // evenly from 25 days, only one jump in 600 would stay under an hour.
    const float seconds = chance.Range(0.f, AnyOf(kLongest));
    return OneIn(3) ? -seconds : seconds;
  }

  void JumpClock() {
    const double seconds = AnyJump();
    Note(fmt::format("away {:.0f}", seconds));
    driver->Away(seconds);
    driver->Frame();
  }

  void StartAgain() {
    const bool killed = OneIn(2);
    const double seconds = AnyJump();
    Note(fmt::format("{} for {:.0f}", killed ? "killed" : "closed", seconds));
    killed ? Kill() : Quit();
    // The clock moves while no game is running, so the next start meets the whole gap at once.
    options.game.clock.Advance(seconds);
    StartGame();
  }

  // The levels stay below 100, so no two pairs of seed and level share a generator: seed 1 at
  // level 20 gives 120.
  Random chance{static_cast<std::uint64_t>(NumberFromEnvironment("TAVORA_SEED", 1) * 100 + GetParam())};
  std::deque<std::string> history;
};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetBackToTheBoard) {
  // Level 1 starts without Enrich, so its tutorials and its board stay as they are.
  GetParam() == 1 ? StartGame() : StartAtLevel(GetParam(), Enrich);
  const int steps = NumberFromEnvironment("TAVORA_MONKEY_STEPS", kDefaultSteps);
  for (int step = 1; step <= steps; ++step) {
    // Steps count from 1, so the default run has to get back to the board five times, at 40, 80
    // and so on to 200.
    if (step % kStepsBetweenReturns == 0) {
      ASSERT_TRUE(ReturnToBoard()) << "step " << step << LastSteps();
    }
    // An exception out of a step is caught here, while errors the driver has collected show up in
    // AllIsWell.
    ASSERT_NO_THROW(Step()) << "step " << step << LastSteps();
    ASSERT_TRUE(AllIsWell()) << "step " << step << LastSteps();
    if (step % kStepsBetweenReports == 0) fmt::print("{} steps from level {} are clean\n", step, GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 5, 9, 20, 42), testing::PrintToStringParamName());

}  // namespace
}  // namespace tavora
