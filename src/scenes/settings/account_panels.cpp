/*
 * Builds the panels for logging in, logging out and deleting the account, all driven by
 * LoginPanelController. The login panel is a state machine with one page for each state, and its
 * buttons call the controller's handlers. The other two are a single question made by Confirmation
 * and differ in texts and in the handler that confirms. Page and PageButton give them all the same
 * frame and button width.
 */
#include "engine/core/state_machine.h"
#include "foundation/account/account_controllers.h"
#include "foundation/account/login_panel_controller.h"
#include "foundation/core/animation_utilities.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_screens.h"

namespace tavora {
namespace {

using Login = kit::Part<LoginPanelController>;
using Handler = void (LoginPanelController::*)();

constexpr float kWidth = 860;
constexpr float kButtonWidth = 520;

kit::PopupParts Page(const Login& login, const char* name, const char* titleKey, const char* icon,
                     const char* textKey) {
  const kit::PopupParts page = kit::PanelPopupFrame(login, name, titleKey, kWidth);
  // The name matters: LoginPanelTemplate finds the icon of the waiting page by it.
  kit::Icon(page.body, "Icon", icon, 220);
  kit::Paragraph(page.body, textKey);
  return page;
}

kit::Part<Button> PageButton(const Login& login, const kit::PopupParts& page, const char* name, const char* key,
                             Handler handler) {
  return kit::TextButton(page.body, name, key, login.Bind(handler)).Width(kButtonWidth);
}

// The key serves twice, as the title and as the label of the confirming button, so "txt_log_out"
// heads the panel and names its action.
Node& Confirmation(Node& parent, const char* name, const char* key, const char* textKey, Handler confirm) {
  const Login login = kit::Box(parent, name).With<LoginPanelController>();
  const auto page = Page(login, "Question", key, "icon_account", textKey);
  PageButton(login, page, "BtnConfirm", key, confirm);
  kit::CloseButton(page, login.Bind(&LoginPanelController::OnClickClose));
  return login;
}

}  // namespace

Node& LoginPanelTemplate(Node& parent) {
  using L = LoginPanelController;
  const auto machine = kit::Box(parent, "LoginPanel").With<StateMachine>();
  const Login login = machine.With<L>();

  const auto start = Page(login, "LoginState", "txt_log_in", "icon_account", "txt_log_in_des");
  PageButton(login, start, "BtnSocialLogin", "txt_log_in", &L::OnClickFacebookLogin);
  PageButton(login, start, "BtnLoginApple", "txt_log_in", &L::OnClickLoginApple).With<ActiveBtnLoginApple>();
  // The panel opens on this page.
  machine->defaultState = start.root;

  const auto processing = Page(login, "ProcessingState", "txt_log_in", "icon_refresh", "txt_please_wait");
  // Turns the icon, so that the wait does not look like a standstill.
  processing.body->Find("Icon")->Add<Rotate>();

  const auto failed = Page(login, "FailState", "txt_log_in", "icon_lock", "txt_log_in_failed");
  // Starts empty under the general text, with room for the reason of a failure.
  login->failMessage = kit::Paragraph(failed.body, "", kit::kCaption).Named("failMessage");
  // Trying again runs the same handler as on the first page.
  PageButton(login, failed, "BtnSocialLogin", "txt_log_in", &L::OnClickFacebookLogin);

  // The two pages made after this get no close button, so the way on from them is to claim or to
  // continue. The loop copies the parts, but the copies refer to the same nodes.
  for (const auto& page : {start, processing, failed}) kit::CloseButton(page, login.Bind(&L::OnClickClose));
  PageButton(login, Page(login, "NewAccountState", "txt_welcome", "icon_206_4_4", "txt_new_account_des"), "BtnClaim",
             "txt_claim", &L::OnClickClaim);
  PageButton(login, Page(login, "WelcomeBackState", "txt_welcome", "icon_heart", "txt_welcome_back_des"), "BtnContinue",
             "txt_ok", &L::OnClickContinue);
  return login;
}

Node& LogOutPanelTemplate(Node& parent) {
  return Confirmation(parent, "LogOutPanel", "txt_log_out", "txt_log_out_des", &LoginPanelController::OnClickLogOut);
}

Node& DeleteAccountPanelTemplate(Node& parent) {
  return Confirmation(parent, "DeleteAccountPanel", "txt_delete_account", "txt_delete_account_des",
                      &LoginPanelController::OnBtnDeleteAccountClick);
}

}  // namespace tavora
