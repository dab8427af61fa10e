/*
 * Assembles the gift-code panel as a popup with a fixed picture above a state machine of three
 * columns: entry, waiting and failure. The panel class handles the taps through its bound methods
 * and gets references to the parts it works with. Success has no column here; for that the panel
 * holds the template of the reward popup.
 */
#include "scenes/store/gift_code.h"

#include "economy/giftcode/gift_code_panel.h"
#include "engine/core/state_machine.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/store/spinner.h"

namespace tavora {
namespace {

// The same for all states, so that the panel does not jump between them.
constexpr float kStateHeight = 410;

// A new state should be made here too, so that it takes the shared height; its content has to fit
// into that.
kit::Part<Node> StateColumn(Node& machine, std::string name) {
  return kit::Column(machine, std::move(name), 28).Height(kStateHeight).Aligned(Align::Center);
}

}  // namespace

Node& GiftCodePanelTemplate(Node& parent) {
  const auto popup = kit::Popup<GiftCodePanel>(parent, "GiftCodePanel", "txt_gift_code");
  popup->rewardPanelTemplate = RewardPanelTemplate;
  const auto stage = kit::Box(popup.body, "Stage", {420, 320});
  kit::Glow(stage, "Glow", 420);
  kit::Bob(kit::Icon(stage, "Gift", "gift_code", 290));
  kit::Sparkles(stage, "Sparkles");

  const auto machine = kit::Column(popup.body, "stateMachine").With<StateMachine>();
  const auto entry = StateColumn(machine, "Entry");
  kit::Paragraph(entry, "txt_gift_code_des");
  popup->inputField = kit::TextField(entry, "inputField", "txt_enter_code", 720);
  // The field takes the focus as the panel is built, so that the player need not tap it first.
  popup->inputField->Focus();
  popup->redeemBtn =
      kit::Once(kit::TextButton(entry, "redeemBtn", "txt_redeem", popup.Bind(&GiftCodePanel::OnClickRedeem)))
          .Width(440);

  // The panel gets no reference to this column, unlike the failure one, so its name and its place
  // between the other two may matter to the machine's users.
  const auto waiting = StateColumn(machine, "Waiting");
  kit::Spinner(waiting, "Spinner");
  kit::Caption(waiting, "txt_checking_code");

  const auto failure = StateColumn(machine, "failState");
  kit::Icon(failure, "Warning", "store_failed", 110);
  popup->failMessage = kit::Paragraph(failure, "", kit::kBody.Colored(kit::kBerry)).Named("failMessage");
  kit::TextButton(failure, "BtnTryAgain", "txt_try_again", popup.Bind(&GiftCodePanel::OnClickTryAgain),
                  kit::kGoldButton)
      .Width(440);

  machine->defaultState = entry;
  popup->stateMachine = machine;
  popup->failState = failure;
  kit::CloseButton(popup, popup.Bind(&GiftCodePanel::OnClickClose));
  return popup;
}

}  // namespace tavora
