// Builds a tutorial's template from a list of steps, one call each.
//
//   Script script(parent);
//   script.Tell("tut_stored");
//   script.Ask("tut_shop_open", Named("BtnShop"), &ShopTutorial::OnClickBtnShop);
//   return script.End();
#pragma once

#include "engine/core/scene_manager.h"
#include "engine/ui/controls.h"
#include "progression/tutorial/dialog_steps.h"
#include "progression/tutorial/tutorial.h"
#include "scenes/tutorials/dialog_boxes.h"

namespace tavora {

/// A dialog step, to which more can be added.
struct Step {
  Node& node;
  DialogTutorialState& state;
  /// Holds what is hidden when the step ends.
  Node& marks;
  /// Over the step's target, if it has one.
  Ref<Button> button;

  /// The step's hook of that kind, which is added on first use.
  template <class Hook>
  Hook& With() const {
    return node.GetOrAdd<Hook>();
  }
  /// A tap on the target calls the hook. Answers the hook.
  template <class Hook>
  Hook& Calls(void (Hook::*method)()) const {
    Hook& hook = With<Hook>();
    button->onClick.Subscribe(hook, [&hook, method] { (hook.*method)(); });
    return hook;
  }
  /// A tap on the target ends the step.
  const Step& Ends() const;
  /// So does a tap anywhere else.
  const Step& Optional() const;
  /// Skips the step unseen when its target is not there from the start.
  const Step& IfThere() const;
  const Step& Bright() const;
  /// Holds the hand over its target rather than under it, off what is to be read below.
  const Step& PointFromAbove() const;
  /// Keeps the box off this much of the screen, counted up from the target's foot. The dimming still opens on the
  /// target alone.
  const Step& ClearAbove(float height) const;
  /// Holds the game still from so many seconds into the step.
  const Step& Pausing(float after = 0) const;
  /// Its doing is saved: a restart after it resumes at the next step.
  const Step& Lasting() const;
};

class Script {
 public:
  /// The tutorial waits until no popup is open.
  explicit Script(Node& parent);

  /// Begins over the popup that started it instead.
  void OverPopup() { tutorial->isReady = nullptr; }
  /// Also waits until the target is there.
  void Awaits(TutorialTarget target);
  /// Ends unseen unless the target is there.
  void Needs(TutorialTarget target);

  // Steps that a tap anywhere ends.
  /// Its pages can be skipped as one.
  void Story(const std::vector<StoryPage>& pages);
  /// One line of a conversation between the grandmother and the heroine.
  Step Talk(const std::string& speaker, const std::string& key);
  Step Tell(const std::string& key);
  /// Lights the target.
  Step Show(const std::string& key, TutorialTarget target);

  // Steps that light a target and put the hand on it.
  /// Nothing is bound to the tap yet.
  Step Point(const std::string& key, TutorialTarget target);
  /// The tap presses the real button.
  Step Ask(const std::string& key, TutorialTarget target);
  /// The tap calls a hook.
  template <class Hook>
  Step Ask(const std::string& key, TutorialTarget target, void (Hook::*method)()) {
    const Step step = Point(key, std::move(target));
    step.Calls(method);
    return step.Ends();
  }
  Step OpenMissions(const std::string& key, TutorialTarget target);
  Step ClaimMission(const std::string& key, TutorialTarget target);

  // Steps on the board's items.
  Step SelectItem(const std::string& key, const std::string& itemId);
  Step SelectBubble(const std::string& key);
  void UseItem(const std::string& key, const std::string& itemId);
  void Merge(const std::string& key, const std::string& itemId);
  void TapSource(const std::string& key, const std::string& sourceId, const std::string& dropId, int count);
  void StoreItem(const std::string& key);

  /// Lets the player watch, undimmed and with the boxes closed.
  Node& Watch(float seconds);
  void WaitForRewardPopup();
  /// Adds the fade and the end, and answers the template's root.
  Node& End();

 private:
  Node& AddStep(std::string name);
  template <class DialogState>
  Step AddDialogStep(const std::string& key);
  Step AddMissionStep(const std::string& key, TutorialTarget target);
  Node& AddBoardStep(const std::string& key);

  kit::Part<Tutorial> tutorial;
  kit::Part<StateMachine> machine;
};

// Targets.

/// The first shown node of that name under another target.
TutorialTarget Inside(TutorialTarget owner, std::string name);
/// The first shown node of that name in the active scene.
TutorialTarget Named(std::string name);
/// The cell of the first free item with that id.
TutorialTarget ItemOnBoard(std::string itemId);

/// The first shown node of that name under the first `T` in the scenes.
template <class T>
TutorialTarget Inside(std::string name) {
  const auto owner = []() -> Node* {
    const T* found = FindInScenes<T>();
    return found ? &found->GetNode() : nullptr;
  };
  return Inside(owner, std::move(name));
}

}  // namespace tavora
