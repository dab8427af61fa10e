// The root of every tutorial: it waits for its turn on the screen, and however it ends it gives back what it took.
#pragma once

#include <optional>

#include "engine/core/state_machine.h"

namespace tavora {

/// The root's children stay off until its turn, so two tutorials never talk over each other.
class Tutorial : public Component {
 public:
  Ref<StateMachine> machine;
  /// Under which it was recorded; empty for one started by other means.
  std::string id;
  /// While this is false the tutorial waits unseen, and lets others go first. May be empty.
  std::function<bool()> isReady;
  /// When this is false at its turn, the tutorial ends unseen. May be empty.
  std::function<bool()> hasSubject;

  /// The one that has the screen, or null.
  static Tutorial* Showing();
  /// The tutorial of a step or hook.
  static Tutorial& Of(const Component& part);

  /// However it ends, unless by a quit or a kill, it is not offered again.
  void End();
  /// Leaves a step that the player cannot do.
  void SkipStep();
  /// Hides the tutorial and lets the pointer through, for a popup that the player must close.
  void StandAside(bool aside);
  /// Draws the node, and lets it take touches, above the tutorial.
  void Lift(Node& node);
  void LowerAll();
  /// Suspends or resumes the board's own hand hint. It stays suspended while the tutorial has the screen. Does nothing
  /// in the restaurant.
  void SuspendBoardHint(bool suspended);
  /// Lets the inventory button open its panel, or not. Does nothing in the restaurant.
  static void AllowInventoryClick(bool allowed);

 private:
  struct Lifted {
    Ref<Node> node;
    /// Empty when the node had no canvas of its own.
    std::optional<int> order;
  };

  void Start() override { TryToBegin(); }
  void Update() override;
  void OnDestroy() override;
  void TryToBegin();

  std::vector<Lifted> lifted;
};

/// On a step whose doing the save keeps, such as storing an item. A tutorial that a quit or a kill cut short resumes at
/// the step after the last of these that the player passed, so that it asks for nothing twice.
class LastingStep : public Component {
  void OnDisable() override;
};

/// The last step of a tutorial.
class EndTutorialState : public State {
  void OnEnable() override { Tutorial::Of(*this).End(); }
};

/// Finds the real control that a step is about; null while there is none.
using TutorialTarget = std::function<Node*()>;

/// A hook that keeps a marker over a real control, and skips its step when that stays away or off the screen.
class TutorialCue : public Component {
 public:
  TutorialTarget find;
  Ref<Node> marker;
  /// Real seconds; by default enough for a panel to open or the camera to arrive.
  float patience = 1.5f;

  /// Acts as a tap on the control, for those that no other hook forwards to.
  void PressTarget();

 private:
  void LateUpdate() override;

  Ref<Node> target;
  float missingFor = 0;
};

}  // namespace tavora
