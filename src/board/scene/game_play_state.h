// The state of the scene "Merge": has the board built, keeps the screen's badges, starts its first tutorials, shows
// toasts and leads back to the restaurant.
#pragma once

#include "engine/core/singleton.h"
#include "engine/core/state_machine.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

class Text;

class GamePlayState : public State, public HasInstance<GamePlayState>, public IMessageHandle {
 public:
  Template taskPanel, hand;
  /// The badges of the shop button and of the order button.
  Ref<Node> dailyOfferNotification, taskNotification;
  Ref<Text> totalTask;
  /// The developer tools' entry.
  Ref<Node> cheat;
  /// The toast, with a text under it.
  Ref<Node> notification;

  void Handle(const Message& message) override;
  void CheckTaskNotification();
  void CheckShopNotification();
  /// Takes a translated text. Dropped while another toast is showing.
  void ShowNotification(const std::string& text);
  /// While true, the hand does not point at the first generator.
  void IgnoreLoopTutorial(bool Ignore);
  bool IsLoopTutorialIgnored() const { return ignoreLoopTutorial; }
  void OnClickTaskBtn();
  void OnClickMenuBtn();

 private:
  void Awake() override { BecomeInstance(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Routine Enter();
  Routine TutorialLoop();
  void OnLoadingCompleted();
  void StartFirstDueTutorial();

  bool ignoreLoopTutorial = false;
  /// When the shop's badge was last checked, in game seconds.
  double timeStamp = 0;
  Ref<Node> handTutorial;
};

}  // namespace tavora
