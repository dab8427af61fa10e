// From an empty data folder to level 4, by a player who knows only what the screen shows.
#include "board/scene/game_play_controller.h"
#include "foundation/ui/popup.h"
#include "progression/decoration/decoration_item.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/new_task_ui_item_controller.h"
#include "progression/orders/order_rules.h"
#include "progression/tutorial/board_targets.h"
#include "progression/tutorial/tutorial.h"
#include "support/game_fixture.h"
#include "support/tutorial_follower.h"

namespace tavora {
namespace {

constexpr int kGoalLevel = 4;
// Counts passes of the loop in PlayUntil, so a run that gets nowhere fails after 600 of them
// instead of hanging.
constexpr int kMostMoves = 600;

// The order counts: the first test compares the steps it sees with this whole list, and
// QuitterTest makes a test of each of the thirty entries. The space that ends a line of names
// keeps its last name apart from the first of the next line; without it Split would return the two
// as one.
const std::vector<std::string> kOpeningSteps = Split(
    "tut_story_1 tut_story_2 tut_hello_1 tut_hello_2 tut_renovate tut_play_first tut_merge_ice tut_tap_fridge "
    "tut_merge_eggs tut_merge_cobweb tut_serve tut_level_ready tut_level_up tut_style tut_home_1 tut_home_2 tut_play "
    "tut_queue tut_store tut_stored tut_order_info tut_chain tut_cook tut_decorate tut_decorate_piece "
    "tut_decorate_skin tut_inventory_open tut_inventory_take tut_inventory_close tut_merge_pair",
    ' ');

class NewPlayerTest : public GameTest {
 protected:
  /// Plays until `done`; `onStep` is called once when each tutorial step that says something has settled.
  void PlayUntil(const std::function<bool()>& done, const std::function<void(const std::string&)>& onStep = nullptr) {
    for (int moves = 0; moves < kMostMoves; ++moves) {
      if (done()) return;
      // A new step is only reported in this pass; the tutorial is followed from the next one,
      // after `done` has been asked again. Without an `onStep` nothing is reported and lastStep
      // stays as it was.
      if (const std::string step = TutorialStep(); onStep && step.starts_with("tut_") && step != lastStep) {
        driver->Wait(1.2);
        onStep(lastStep = step);
      } else if (!FollowTutorial(*driver)) {
        Move();
      }
    }
    Shot("stuck");
    // FAIL returns from PlayUntil alone, so the test that called it still runs its later checks.
    FAIL() << "stuck at level " << Store().Level() << ", step '" << TutorialStep() << "'";
  }

  void PlayToGoal(const std::function<void(const std::string&)>& onStep = nullptr) {
    PlayUntil([] { return Store().Level() >= kGoalLevel; }, onStep);
  }

  // Lives as long as the fixture, so it outlasts one PlayUntil. CutShortTest passes no callback
  // until the game has started again, which leaves this empty, so a step that is shown a second
  // time is still reported.
  std::string lastStep;

  void ExpectTaskBubblesClearOfTheTopBar() const {
    const Rect bar = driver->Get("TopBar/Counters").ScreenRect();
    const Rect screen{{0, 0}, options.size};
    int shown = 0;
    for (const DecorationItem* piece : FindAllInScenes<DecorationItem>()) {
      if (!piece->taskBubble || !piece->taskBubble->ActiveInHierarchy()) continue;
      ++shown;
      const Rect drawn = piece->taskBubble->Children().front()->ScreenRect();
      EXPECT_TRUE(drawn.Intersection(bar).Empty()) << piece->id;
      // A rectangle that equals its own intersection with the screen has no edge outside it.
      EXPECT_EQ(drawn.Intersection(screen), drawn) << piece->id;
    }
    // Without this count the check would also pass with no bubble on the screen.
    EXPECT_EQ(shown, 1);
  }

 private:
  bool TapAny(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (!driver->CanTap(name)) continue;
      driver->Tap(name);
      return true;
    }
    return false;
  }

  void Move() {
    // Nothing is tapped while a scene loads. Otherwise `free` stays true only when none of these
    // names could be tapped, so a waiting button goes before cooking. The order is the priority:
    // BtnLevelUp is tried before BtnClose.
    const bool free = !SceneController::Instance().isLoading &&
                      !TapAny({"BtnLevelUp", "BtnClaimMilestone", "applyBtn", "BtnClose", "goBtnPlay", "menuBtn",
                               "BtnFinish", "BtnLevelPanel", "ItemInQueue"});
    if (free && !PopupFrame::AnyOpen() && GamePlayController::TryInstance()) Cook();
    driver->Wait(0.4);
  }

  /// Merges toward the first item that the first order lacks, or else taps the fridge.
  void Cook() {
    const auto& cards = GamePlayController::Instance().NewTaskUIController->taskItemControllers;
    if (cards.empty()) return;
    const GameTask& order = cards.front()->gameTask;
    const std::vector<bool> satisfied = SatisfiedConditions(order);
    const auto lacking = std::ranges::find(satisfied, false);
    if (lacking == satisfied.end()) return;
    // The conditions and their flags share their positions, so the place of the first false finds
    // the item that is lacking.
    const std::string wanted = order.CompleteCondition[lacking - satisfied.begin()].Key;
    // The last digit drops by one before each pass, so the level nearest to the wanted one comes
    // first: for 1_1_4 the parts are 1_1_3, 1_1_2 and 1_1_1, and the loop ends when the digit
    // reaches 0. The level must be a single digit.
    for (std::string part = wanted; --part.back() > '0';) {
      auto cells = MergeableCells(part);
      // Brings the free items to the front, so cells[0] is free if any is. The item that is
      // dragged has to be free; the one it lands on need not be.
      std::ranges::stable_partition(cells, [](const auto& cell) { return cell->GetChildIngameItemData()->IsFree(); });
      if (cells.size() >= 2 && cells[0]->GetChildIngameItemData()->IsFree())
        return driver->Drag(cells[0]->GetTransform(), cells[1]->GetTransform());
    }
    driver->Tap(MergeableCells("1_2_4").at(0)->GetTransform());
  }
};

TEST_F(NewPlayerTest, FollowsTheHandToLevelFourAndLogsEachFunnelStepOnce) {
  StartGame();
  std::vector<std::string> seen;
  PlayToGoal([&](const std::string& step) {
    Shot(fmt::format("EN_{:02}_{}", seen.size(), step));
    if (step == "tut_home_1") ExpectTaskBubblesClearOfTheTopBar();
    seen.push_back(step);
  });
  // Equality covers order and repeats, so a step that is skipped, or that comes back after
  // another, fails here.
  EXPECT_EQ(seen, kOpeningSteps);
  std::vector<int> funnel;
  for (LoggedEvent& event : Events("UserGuideByStep")) funnel.push_back(std::stoi(event["source_user_guide"]));
  // The events may come in any order, but each number must be there exactly once, so a step logged
  // twice fails.
  EXPECT_THAT(funnel, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18));
}

TEST_F(NewPlayerTest, TapsEverywhereElseInGermanAndStillArrives) {
  StartGame();
  Locale().SetLanguage("DE");
  int count = 0;
  PlayToGoal([&](const std::string& step) {
    Shot(fmt::format("DE_{:02}_{}", count++, step));
    if (step == "tut_inventory_close") {
      EXPECT_FALSE(HandCovers(driver->Get("txt_inventory_des")));
    }
    const Node* hand = Tutorial::Showing()->machine->CurrentState()->Find("handTutorial");
    // A step without a hand gets no grid of taps, but it has been counted already.
    if (!hand) return;
    const Vec2 target = Driver::CenterOf(*hand);
    for (float y = 20; y < options.size.y; y += 65)
      for (float x = 25; x < options.size.x; x += 70) {
        // Spares the surroundings of the place that the hand shows: a point 140 away is skipped,
        // one 150 away is tapped.
        if (glm::distance(Vec2{x, y}, target) < 150) continue;
        driver->Down({x, y});
        driver->Up();
      }
    EXPECT_EQ(TutorialStep(), step);
  });
  EXPECT_EQ(count, std::ssize(kOpeningSteps));
}

struct CutShort {
  const char* step;
  // True starts the game again through StartGame, false through Restart.
  bool killed;
  /// A step that the next start shows.
  const char* shownAgain;

  friend void PrintTo(const CutShort& cut, std::ostream* out) { *out << cut.step; }
};

class CutShortTest : public NewPlayerTest, public testing::WithParamInterface<CutShort> {};

// Each tutorial is recorded as it starts; one that the end of the game cut short comes back at the next start.
TEST_P(CutShortTest, LeavesTheNextStartGuided) {
  const auto [step, killed, shownAgain] = GetParam();
  StartGame();
  PlayUntil([&] { return TutorialStep() == step; });
  driver->Wait(0.3);
  killed ? StartGame() : Restart();
  std::vector<std::string> seen;
  PlayToGoal([&](const std::string& shown) { seen.push_back(shown); });
  // Other steps may come before or after this one. It need not be the step that was cut short:
  // after tut_merge_eggs the table expects tut_serve.
  EXPECT_THAT(seen, testing::Contains(shownAgain));
  EXPECT_TRUE(SavedRecord().TutorialsUnderWay.empty());
}

INSTANTIATE_TEST_SUITE_P(Opening, CutShortTest,
                         testing::Values(CutShort{"tut_story_1", true, "tut_story_1"},
                                         CutShort{"tut_merge_eggs", false, "tut_serve"},
                                         CutShort{"tut_store", true, "tut_order_info"}),
                         [](const auto& info) { return std::string(info.param.step); });

class QuitterTest : public NewPlayerTest, public testing::WithParamInterface<std::string> {};

TEST_P(QuitterTest, CanPlayOnAfterQuittingAtTheStep) {
  StartGame();
  PlayUntil([] { return TutorialStep() == GetParam(); });
  driver->Wait(0.3);
  Restart();
  PlayToGoal();
  // Quitting in the middle of a step must not leave the game's time slowed or stopped.
  EXPECT_EQ(Time().scale, 1);
}

INSTANTIATE_TEST_SUITE_P(Opening, QuitterTest, testing::ValuesIn(kOpeningSteps),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tavora
