#include "economy/giftcode/gift_code_panel.h"

#include "economy/giftcode/gift_code_attempts.h"
#include "engine/core/state_machine.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/ui/popup.h"
#include "sdk/apps/validator_gift_code.h"
#include "sdk/bridge/api_controller.h"
#include "sdk/wire/app_models.h"

namespace tavora {
namespace {

constexpr size_t kShortestCode = 4;

// As the back-end compares codes.
std::string Normalised(std::string_view code) {
  std::string text(Trim(code));
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// What the player reads for each code of a refusal or a failed request.
const char* KeyOfFailure(std::int64_t code) {
  using vek::GiftCodeResult;
  switch (code) {
    case GiftCodeResult::kUnknownCode:
      return "txt_gift_code_unknown";
    case GiftCodeResult::kUsedCode:
      return "txt_gift_code_used";
    case GiftCodeResult::kOtherReason:
      return "txt_gift_code_refused";
    case vek::ValidatorGiftCode::kBlankCode:
      return "txt_gift_code_blank";
    case vek::status::kNotLoggedIn:
    case vek::status::kUnauthorized:
    case vek::status::kConnectionError:
    case vek::status::kNoNetwork:
    case vek::status::kMaintenance:
      return "txt_server_unreachable";
    default:
      return "txt_error_generic";
  }
}

}  // namespace

void GiftCodePanel::Update() {
  redeemBtn->Get<Button>()->SetInteractable(DecodeUtf8(inputField->GetText()).size() >= kShortestCode);
}

void GiftCodePanel::OnClickRedeem() {
  // First, since a blank code is refused before the check returns.
  stateMachine->Next();
  const std::string code = Normalised(inputField->GetText());
  const Ref self(this);
  if (code.empty()) {
    const auto refused = [self](std::int64_t failure, const std::string&) {
      if (self) self->OnRedeemFailed(failure);
    };
    return APIController::Instance().CheckGiftCode(code, nullptr, refused, "");
  }
  // A code already waiting for its answer is not sent again: this panel waits for that answer too.
  gift_code::Redeem(code, self, rewardPanelTemplate);
}

void GiftCodePanel::OnRedeemSuccess(const std::string& answer) {
  gift_code::Pay(answer, rewardPanelTemplate);
  OnClickClose();
}

void GiftCodePanel::OnRedeemFailed(std::int64_t code) {
  stateMachine->ChangeState(*failState);
  failMessage->SetKey(KeyOfFailure(code));
  PlaySound("sfx_error");
}

// The code that failed is cleared, or the next typing would add to it.
void GiftCodePanel::OnClickTryAgain() {
  stateMachine->ChangeState(*stateMachine->defaultState);
  inputField->SetText("");
  inputField->Focus();
}

void GiftCodePanel::OnClickClose() { ClosePopup(GetNode()); }

}  // namespace tavora
