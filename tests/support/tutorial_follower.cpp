/*
 * Turns what the current tutorial step shows into touches on the driver. FollowTutorial makes at
 * most one gesture per call and then lets a moment pass, so a caller repeats it until it returns
 * false.
 */
#include "support/tutorial_follower.h"

#include "progression/tutorial/tutorial.h"
#include "scenes/tutorials/dialog_boxes.h"

namespace tavora {
namespace {

constexpr double kReactionSeconds = 0.3;
constexpr float kDragMoves = 6;

Node* CurrentStep() { return Tutorial::Showing() ? Tutorial::Showing()->machine->CurrentState() : nullptr; }

const Node* Shown(const char* name) {
  const Node* found = CurrentStep() ? CurrentStep()->Find(name) : nullptr;
  return found && found->ActiveInHierarchy() ? found : nullptr;
}

// By position, so that whatever wrongly lies in the way gets the touch.
void Touch(Driver& driver, const Node& from, const Node& to) {
  const Vec2 start = Driver::CenterOf(from), end = Driver::CenterOf(to);
  driver.Down(start);
  // From x 0 to x 60 the finger moves to 10, 20 and so on up to 60. With equal ends no move is
  // sent, and the touch is a plain tap.
  for (float move = 1; start != end && move <= kDragMoves; ++move) driver.Move(Lerp(start, end, move / kDragMoves));
  driver.Up();
}

}  // namespace

std::string TutorialStep() { return CurrentStep() ? CurrentStep()->name : ""; }

bool HandCovers(const Node& node) {
  const Node* hand = Shown("handTutorial");
  return hand && !hand->Find("Picture")->ScreenRect().Intersection(node.ScreenRect()).Empty();
}

bool FollowTutorial(Driver& driver) {
  if (!Tutorial::Showing() || !Tutorial::Showing()->GetNode().blocksRaycasts) return false;
  // A drag takes precedence over the hand, and the hand over the next button. `toLight` has to be
  // shown whenever `fromLight` is.
  if (const Node* from = Shown("fromLight"))
    Touch(driver, *from, *Shown("toLight"));
  else if (const Node* target = Shown("handTutorial") ? Shown("handTutorial") : Shown(kNextButton))
    Touch(driver, *target, *target);
  driver.Wait(kReactionSeconds);
  return true;
}

}  // namespace tavora
