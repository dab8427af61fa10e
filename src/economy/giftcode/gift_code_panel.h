// The panel in which the player types a gift code and redeems it at the back-end.
#pragma once

#include "engine/core/template.h"

namespace tavora {

class InputField;
class StateMachine;
class Text;

class GiftCodePanel : public Component {
 public:
  Template rewardPanelTemplate;
  /// Its states are the entry, the wait and the failure, in that order.
  Ref<StateMachine> stateMachine;
  Ref<Node> failState;
  Ref<Node> redeemBtn;
  Ref<Text> failMessage;
  Ref<InputField> inputField;

  /// The gift is paid also when the panel is closed before the answer comes.
  void OnClickRedeem();
  /// Throws, with nothing paid, unless the answer is a pack whose every entry can be paid.
  void OnRedeemSuccess(const std::string& answer);
  /// Says in the player's language why: `code` is one of those of `APIController::CheckGiftCode`.
  void OnRedeemFailed(std::int64_t code);
  void OnClickTryAgain();
  void OnClickClose();

 private:
  void Update() override;
};

}  // namespace tavora
