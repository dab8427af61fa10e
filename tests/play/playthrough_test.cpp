// A bot plays from an empty folder to the end of the last level, or of TAVORA_BOT_LEVEL, and prints when each level
// fell. It reads the game's state to decide but acts through the pointer alone, never pays, and asks for no
// advertisement.
#include "board/scene/game_play_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/ui/input.h"
#include "play/board_plan.h"
#include "play/play_fixture.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/new_task_ui_item_controller.h"
#include "progression/orders/order_rules.h"
#include "scenes/kit/once.h"
#include "support/board_invariant.h"

namespace tavora {
namespace {

constexpr int kLastLevel = 42;
// The game starts at 10:00, so the sittings are at 10:00, 15:00 and 20:00.
constexpr int kSittingsPerDay = 3;
constexpr double kSecondsBetweenSittings = 5 * 3600;
// A person is slower than the bot, which matters to recharges and unlimited energy.
constexpr double kSecondsPerGesture = 1;
constexpr double kRechargeWait = 30;
constexpr int kMostWaitsPerSitting = 20;
constexpr int kMostMovesPerSitting = 4000;

// The pacing that the tables are tuned for.
constexpr int kLevelOfFirstSitting = 6;
constexpr int kMostDaysPerLevel = 3;
constexpr int kFewestDays = 25, kMostDays = 60;
// The coins of a player who buys no skin, against the cheaper paid skin of every piece: about half of them.
constexpr double kFewestSkinsBought = 0.4, kMostSkinsBought = 0.65;
// Skin 1 is free; 2 and 3 cost coins.
constexpr int kCheaperPaidSkin = 2;

class Playthrough : public PlayTest {
 protected:
  /// Plays until the energy, or the patience with recharging generators, runs out.
  void PlaySitting() {
    waits = 0;
    for (int moves = 0;; ++moves) {
      ASSERT_LT(moves, kMostMovesPerSitting) << "the bot gets nowhere" << Situation();
      ASSERT_TRUE(ReturnToBoard());
      ASSERT_TRUE(BoardIsSound());
      ReportFallenLevels();
      if (Store().Level() > target || !Act()) return;
    }
  }

  void LeaveUntilNextSitting() {
    ++sitting;
    const double due =
        (sitting / kSittingsPerDay) * kSecondsPerDay + sitting % kSittingsPerDay * kSecondsBetweenSittings;
    Restart(due - (DateTime::Now() - start));
  }

  int Day() const { return sitting / kSittingsPerDay + 1; }

  /// The share of the pieces whose cheaper paid skin the coins would have bought.
  static double SkinsAffordable() {
    int prices = 0;
    for (const DecorationData& row :
         DecorationDataController::Instance().dataDecorationCollection.decorationsCollection)
      prices += row.PriceOf(kCheaperPaidSkin);
    fmt::print("{} coins earned; the cheaper paid skin of every piece costs {} in all\n", Store().Gold(), prices);
    return prices > 0 ? Store().Gold() / static_cast<double>(prices) : 0;
  }

  std::string Situation() {
    Shot("bot_stuck");
    std::string text = fmt::format("\nlevel {}, day {}, {} energy, {} queued\norders:", Store().Level(), Day(),
                                   Store().Energy(), Store().CountItemInQueue());
    for (const GameTask& order : Store().ListGameCurrentTasks)
      for (const KeyValue& wanted : order.CompleteCondition) text += " " + wanted.Key;
    text += "\nfree items:";
    for (const ItemRecord& item : Store().GetGameData().IIDOnBoard)
      if (item->IsFree()) text += " " + item->ID;
    return text;
  }

  const int target = NumberFromEnvironment("TAVORA_BOT_LEVEL", kLastLevel);
  DateTime start;
  int sitting = 0;
  int sittingOfLastLevel = 0;

 private:
  static GamePlayController& Board() { return GamePlayController::Instance(); }

  /// False when nothing is left to do in this sitting.
  bool Act() {
    if (AreLevelOrdersDone()) return FinishLevel();
    if (ServeOrder()) return true;
    if (const auto move = BoardPlan().NextMove()) return Make(*move);
    return ClaimMissions();
  }

  bool TapSoon(std::initializer_list<std::string_view> names) {
    return driver->WaitUntil([&] { return TapFirstOf(names); }, 2);
  }

  bool ServeOrder() {
    const auto& cards = Board().NewTaskUIController->taskItemControllers;
    if (cards.empty() || !cards.front()->isFinish) return false;
    TapSoon({"BtnFinish"});
    driver->Wait(0.4);
    return true;
  }

  bool FinishLevel() {
    const int level = Store().Level();
    TapSoon({"BtnLevel"});
    driver->Wait(0.5);
    // A milestone or a tutorial may come first; both are dealt with on the way back to the board.
    if (TapFirstOf({"BtnLevelUp"})) driver->WaitUntil([&] { return Store().Level() > level; });
    return true;
  }

  void ReportFallenLevels() {
    for (; levelInHand < Store().Level(); ++levelInHand) {
      fmt::print("level {:2} fell on day {:2}, sitting {}, minute {:2.0f}; {} coins, {} gems, pass level {}\n",
                 levelInHand, Day(), sitting % kSittingsPerDay + 1, MinutesIntoSitting(), Store().Gold(), Store().Gem(),
                 event_pass::Progress::Stored().level + 1);
      std::fflush(stdout);
      sittingOfLastLevel = sitting;
    }
  }

  double MinutesIntoSitting() const {
    return std::fmod(std::fmod(DateTime::Now() - start, kSecondsPerDay), kSecondsBetweenSittings) / kSecondsPerMinute;
  }

  bool ClaimMissions() {
    if (!DailyMissionsController::Instance().CheckNotification() || !TapFirstOf({"BtnMission"})) return false;
    driver->Wait(0.5);
    const bool claimed = TapFirstOf({"btnClaim", "BtnMilestone"});
    driver->Wait(0.5);
    return claimed;
  }

  bool Make(const BoardMove& move) {
    switch (move.kind) {
      case BoardMove::Merge:
        Carry(move.item, move.partner);
        break;
      case BoardMove::Use:
        if (Select(move.item))
          for (int taps = move.times; taps > 0 && Touch(move.item); --taps) Lift();
        break;
      case BoardMove::OpenChest:
        if (Select(move.item)) TapSoon({"BtnOpenChest"});
        break;
      case BoardMove::Discard:
        if (!Select(move.item) || !TapSoon({"BtnSell2", "BtnSell", "BtnRemove"})) break;
        // The confirmation takes the removal's place, and so takes no tap before the removal has been seen.
        driver->Wait(kit::OnceGuard::kShowSeconds);
        TapFirstOf({"BtnSellConfirm"});
        break;
      case BoardMove::TakeFromQueue:
        TapSoon({"ItemInQueue"});
        break;
      case BoardMove::AwaitRecharge:
        PassTime(kRechargeWait);
        driver->Wait(1.1);
        return ++waits < kMostWaitsPerSitting;
    }
    return true;
  }

  static Node& CellOf(const ItemRecord& item) { return Board().GetItemHolder(item->Point)->GetTransform(); }

  /// Puts the finger on the item once it has landed. False when it has gone, or a popup has come between.
  bool Touch(const ItemRecord& item) {
    const auto reachable = [&] {
      const IItem* view = Board().GetItemController(item->InstanceID);
      const Node* hit = Input().HitTest(CellOf(item).ScreenRect().Center());
      return view && hit && hit->IsUnder(view->GetTransform());
    };
    if (!driver->WaitUntil(reachable, 1)) return false;
    driver->Down(Driver::CenterOf(CellOf(item)));
    return true;
  }

  /// Moves the clock on without running the frames between.
  static void PassTime(double seconds) {
    World::Current().wallClock.Advance(seconds);
    GlobalTimer::Instance().CatchUp();
  }

  void Lift() {
    driver->Up();
    PassTime(kSecondsPerGesture);
  }

  bool Select(const ItemRecord& item) {
    const auto selected = [&] {
      return Board().CurrentSelectedItem && Board().CurrentSelectedItem->GetIngameItemData() == item;
    };
    if (!selected() && Touch(item)) Lift();
    return selected();
  }

  void Carry(const ItemRecord& item, const ItemRecord& onto) {
    if (!Touch(item)) return;
    const Vec2 from = Driver::CenterOf(CellOf(item)), to = Driver::CenterOf(CellOf(onto));
    driver->Move(Lerp(from, to, 0.5f));
    driver->Move(to);
    Lift();
  }

  int levelInHand = 1;
  int waits = 0;
};

TEST_F(Playthrough, APlayerWhoNeverPaysKeepsThePace) {
  StartGame();
  start = DateTime::Now();
  while (true) {
    ASSERT_NO_FATAL_FAILURE(PlaySitting());
    if (Store().Level() > target) break;
    EXPECT_GE(Store().Level(), kLevelOfFirstSitting) << "the first sitting ends too early";
    ASSERT_LT(sitting - sittingOfLastLevel, kMostDaysPerLevel * kSittingsPerDay) << Situation();
    LeaveUntilNextSitting();
  }
  if (target == kLastLevel) {
    EXPECT_THAT(Day(), testing::AllOf(testing::Ge(kFewestDays), testing::Le(kMostDays)));
    EXPECT_THAT(SkinsAffordable(), testing::AllOf(testing::Ge(kFewestSkinsBought), testing::Le(kMostSkinsBought)));
  }
}

}  // namespace
}  // namespace tavora
