/*
 * Finds what a pointer can really reach on the screen and taps through it until the board is free
 * for play. The way back is a loop: ask whether the board is clear, else let the tutorial have its
 * turn, else tap the first known button that leads out, and wait. Each tap collects the targets
 * afresh, so nothing is kept between attempts and a changed screen is no trouble.
 */
#include "play/play_fixture.h"

#include <cstdlib>

#include "board/scene/game_play_controller.h"
#include "engine/ui/input.h"
#include "foundation/ui/popup.h"
#include "progression/tutorial/tutorial.h"
#include "support/tutorial_follower.h"

namespace tavora {
namespace {

constexpr double kSecondsBetweenTaps = 0.4;
// Long enough to sit through an advertisement, or the opening story and its tutorials.
constexpr int kMostAttempts = 300;

}  // namespace

// An empty variable counts as unset. Text that does not start with a number makes stoi throw.
int NumberFromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::stoi(text) : fallback;
}

PlayTest::PlayTest() { options.game.seed = static_cast<std::uint64_t>(NumberFromEnvironment("TAVORA_SEED", 1)); }

std::vector<Node*> PlayTest::Targets() {
  DisplayList display;
  std::vector<Node*> targets;
  for (const Displayed& shown : display.Collect()) {
    Node& node = *shown.node;
    if (shown.alpha <= 0 || !shown.blocksRaycasts || !node.Get<IPointerClickHandler>()) continue;
    const Vec2 center = shown.toScreen.Bounds(shown.rect).Center();
    // Clamping moves a point that is off the screen, so equality means that the centre lies on it.
    if (center != glm::clamp(center, Vec2{0}, Screen().size) || !IsInteractable(node)) continue;
    // A hit on a child counts for its parent, as with a label on a button.
    if (const Node* hit = display.HitTestCollected(center); hit && hit->IsUnder(node)) targets.push_back(&node);
  }
  return targets;
}

bool PlayTest::TapFirstOf(std::initializer_list<std::string_view> names) {
  std::vector<Node*> targets = Targets();
  // Targets run from back to front, so the reversal lets find meet the front one first.
  std::ranges::reverse(targets);
  for (const std::string_view name : names) {
    const auto target = std::ranges::find(targets, name, &Node::name);
    if (target == targets.end()) continue;
    driver->Tap(**target);
    return true;
  }
  return false;
}

bool PlayTest::IsAtBoard() {
  const auto* board = GamePlayController::TryInstance();
  if (!board || !board->isInit || SceneController::Instance().isLoading || PopupFrame::AnyOpen()) return false;
  if (Tutorial::Showing()) return false;
  // A press at the middle of the cells finds covers that are neither a popup nor a tutorial.
  const Node* hit = Input().HitTest(board->itemHoldersContain->ScreenRect().Center());
  return hit && hit->IsUnder(*board->itemHoldersContain) && IsInteractable(*hit);
}

// A waiting milestone comes before closing, because the play button opens it again until it is claimed.
bool PlayTest::TapWayOut() {
  return TapFirstOf({"BtnStoreCancel", "BtnCloseAd", "BtnAgree", "BtnClaimMilestone", "BtnCloseReward",
                     "BtnCloseInfo",   "applyBtn",   "BtnClose", "buttonX",           "closeBtn",
                     "close",          "BtnNo",      "BtnDeny",  "BtnLoginCancel",    "BtnOk",
                     "BtnContinue",    "BtnClaim",   "claimBtn", "menuBtn",           "goBtnPlay"});
}

testing::AssertionResult PlayTest::ReturnToBoard() {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (IsAtBoard()) return testing::AssertionSuccess();
    // Goes before TapWayOut, so that no button is closed or tapped while the tutorial still has
    // something to follow.
    if (FollowTutorial(*driver)) continue;
    TapWayOut();
    driver->Wait(kSecondsBetweenTaps);
  }
  Shot("no_way_back");
  auto failure = testing::AssertionFailure() << "there is no way back to the board; what can be tapped:";
  for (const Node* target : Targets()) failure << "\n  " << target->Path();
  return failure;
}

}  // namespace tavora
