// The steps of a tutorial that talk to the player, tell a story or just wait.
#pragma once

#include "engine/core/state_machine.h"
#include "engine/core/template.h"
#include "progression/tutorial/dialog_controller.h"

namespace tavora {

class Button;
class VertexRevealAnimation;

/// What all dialog steps share: their text, and the way they end.
class DialogTutorialState : public State {
 public:
  int dialogType = 0;
  std::string key;
  /// Real seconds between the player's action and the next step.
  float delay = 0;
  /// The step's markers and buttons, hidden as soon as it ends.
  std::vector<Ref<Node>> childs;

  /// Ends the step, once per entry.
  void OnClickChangeState();

 protected:
  /// Sends the one-speaker form, unless the key is empty.
  void Say(const std::optional<std::string>& npcImage) const;
  void ShowChilds(bool shown) const;
  virtual void OnEnding() {}

  bool hasClickChangeState = false;

 private:
  Routine DelayChangeState();
};

/// A dialog step that may hold the game still while the player reads.
class PausingTutorialState : public DialogTutorialState {
 public:
  bool shouldPauseGame = true;
  /// In game seconds.
  float delayPauseGame = 0;

 protected:
  virtual void Speak() const = 0;

 private:
  void OnEnable() override;
  Routine DelayPauseGame();
};

class GreetingTutorialState : public PausingTutorialState {
 public:
  static constexpr const char* kOrderInfoTutorial = "TutShowOrderInfo";

  std::optional<std::string> npcImage;
  /// Its end starts the order's information, at the level that teaches it.
  bool shouldShowTutOrder = false;
  Template pfTutShowOrderInfo;

 private:
  void Speak() const override { Say(npcImage); }
  void OnEnding() override;
};

class ConversationTutorialState : public PausingTutorialState {
 public:
  SpeakerStatus NPC1Status = SpeakerStatus::Hidden, NPC2Status = SpeakerStatus::Hidden;
  std::string npcImage1, npcImage2;

 private:
  void Speak() const override;
};

/// Its button opens the daily missions, or claims the first of them.
class DailyMissionTutorialState : public DialogTutorialState {
 public:
  /// The key of the step that opens the panel.
  static constexpr const char* kOpeningKey = "1";

  std::optional<std::string> npcImage;
  Ref<Button> interactBtn;
  /// The opening step's own dialog, with an animator below it.
  Ref<Node> dialogCanvas;

 private:
  void OnEnable() override;
  void Start() override;
  void OnEnding() override { PlayOnOwnDialog("Disappear"); }
  void PlayOnOwnDialog(const char* state) const;
};

/// A page whose text is revealed letter by letter.
class StoryState : public State {
 public:
  Ref<VertexRevealAnimation> DisplayText;

  /// Completes the text, or else turns the page.
  void OnClickChangeState();
  void OnFinishTextAnimation();

 private:
  void OnEnable() override;

  bool hasClickChangeState = false;
  bool isShowingText = false;
};

class TimeDelayTutorialState : public State {
 public:
  /// In real seconds, at every entry.
  float delay = 0;

 private:
  void OnEnable() override { StartRoutine(Delay()); }
  Routine Delay();
};

class BtnSkipController : public Component {
 public:
  Ref<tavora::StateMachine> StateMachine;
  /// Names the skipped page to analytics.
  std::string TextSkip;
  int goToStateIndex = 0;

  void OnBtnSkipClick();
};

}  // namespace tavora
