// The account panels: logging in with its outcomes, logging out, and deleting the account.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace tavora {

class StateMachine;
class Text;

/// Each state of the machine on its node is a popup of its own. The log-out and delete panels have no machine.
class LoginPanelController : public Component {
 public:
  Ref<Text> failMessage;

  void OnClickFacebookLogin();
  void OnClickLoginApple();
  void ShowFailReason(const std::string& message);
  void ShowNewAccountState();
  void ShowWelcomeBackState();
  /// Takes a new account's gift, and restarts the game.
  void OnClickClaim();
  void OnClickContinue();
  void OnClickLogOut();
  void OnBtnDeleteAccountClick();
  void OnClickClose();

 private:
  void Start() override;
  bool CloseCurrentState();
  void RestartAfter(double seconds);

  Ref<StateMachine> stateMachine;
  bool canInteract = true;
};

}  // namespace tavora
