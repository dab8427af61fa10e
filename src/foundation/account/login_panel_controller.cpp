/*
 * Moves the login panel through its states and closes it. A Facebook login shows the processing
 * state, and `FacebookController` later reports back through one of the `Show` methods. Claim and
 * continue close the current state and load the reset scene after a delay; they share
 * `canInteract`, so only the first press of either acts.
 */
#include "foundation/account/login_panel_controller.h"

#include "engine/core/state_machine.h"
#include "engine/engine.h"
#include "foundation/account/account_controllers.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {
namespace {

constexpr int kNewAccountGems = 30;
constexpr double kClaimSeconds = 0.75;
constexpr float kBareCloseSeconds = 0.1f;

}  // namespace

// Stays null on panels without a machine, which `CloseCurrentState` allows for.
void LoginPanelController::Start() { stateMachine = GetNode().Get<StateMachine>(); }

void LoginPanelController::OnClickFacebookLogin() {
  stateMachine->ChangeState("ProcessingState");
  FacebookController::Instance().LoginWithFaceBook();
}

void LoginPanelController::OnClickLoginApple() { stateMachine->ChangeState("ProcessingState"); }

void LoginPanelController::ShowFailReason(const std::string& message) {
  stateMachine->ChangeState("FailState");
  failMessage->SetText(message);
}

void LoginPanelController::ShowNewAccountState() { stateMachine->ChangeState("NewAccountState"); }

void LoginPanelController::ShowWelcomeBackState() { stateMachine->ChangeState("WelcomeBackState"); }

void LoginPanelController::OnClickClaim() {
  // Reads and clears the flag in one step, so a double tap cannot pay twice. Nothing sets it back.
  if (!std::exchange(canInteract, false)) return;
  PayReward({"Gem", std::to_string(kNewAccountGems)}, {.entries = {.gem = "gem_earn_login"}});
  if (auto* bar = FindInScenes<TopBarController>()) bar->SpawnEarnRubyEffect(GetNode().Position(), kNewAccountGems);
  CloseCurrentState();
  // Saved after the payment and before the restart is scheduled, so that the reload finds the gems
  // in the record.
  Store().SaveData(false);
  RestartAfter(kClaimSeconds);
}

void LoginPanelController::OnClickContinue() {
  if (!std::exchange(canInteract, false)) return;
  CloseCurrentState();
  RestartAfter(kSlowCloseSeconds);
}

void LoginPanelController::OnClickLogOut() { AccountTransactionController::Instance().LogOut(); }

void LoginPanelController::OnBtnDeleteAccountClick() { FirebaseServiceController::Instance().DeleteAccount(); }

void LoginPanelController::OnClickClose() {
  // Closing starts first, and its result picks how long the node lives on: the slow time for a
  // state, 0.1 s for a bare panel.
  GetNode().Destroy(CloseCurrentState() ? kSlowCloseSeconds : kBareCloseSeconds);
}

bool LoginPanelController::CloseCurrentState() {
  Node* state = stateMachine ? stateMachine->CurrentState() : nullptr;
  // With no machine or no current state, the panel's own node is closed instead.
  BeginClosing(state ? *state : GetNode());
  return state != nullptr;
}

void LoginPanelController::RestartAfter(double seconds) {
  // Counted in real time, so the restart comes even while the time scale is 0.
  Invoke(RealSeconds(seconds), [] { SceneController::Instance().LoadScene(kResetScene, true, false); });
}

}  // namespace tavora
