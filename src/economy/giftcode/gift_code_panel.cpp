#include "economy/giftcode/gift_code_panel.h"

#include "economy/giftcode/gift_code_attempts.h"
#include "economy/store/grant_reward_items.h"
#include "engine/core/state_machine.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/popup.h"
#include "sdk/apps/validator_gift_code.h"
#include "sdk/bridge/api_controller.h"
#include "sdk/wire/app_models.h"

namespace tavora {
namespace {

constexpr size_t kShortestCode = 4;

bool IsPayable(const KeyValue& reward) {
  return ParseNumber<int>(reward.Value).value_or(-1) >= 0 &&
         (CurrencyOfKey(reward.Key) || Store().GetItemDataBase(reward.Key));
}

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

Pack PayableGift(const std::string& answer) {
  LogInfo("strPack: {}", answer);
  const Pack pack = json::Parse<Pack>(answer);
  if (pack.Items.empty() || !std::ranges::all_of(pack.Items, IsPayable))
    throw std::runtime_error("the gift cannot be paid");
  return pack;
}

void PayGift(const Pack& pack, const Template& rewardPanel) {
  GrantRewardItems(pack.Items, {.tag = "gift", .postData = true});
  // The gift is paid, so nothing from here on may count as a failure to redeem it.
  Guarded("showing a gift", [&] { RewardPanelController::Spawn(rewardPanel, pack); });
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
  if (!gift_code::Await(code, self)) return;
  const auto accepted = [code, rewardPanel = rewardPanelTemplate](const std::string& answer) {
    const Pack pack = PayableGift(answer);
    gift_code::EndAttempt(code);
    PayGift(pack, rewardPanel);
    for (const auto& panel : gift_code::TakeWaiting(code)) panel->OnClickClose();
  };
  const auto refused = [code](std::int64_t failure, const std::string& message) {
    LogInfo("gift code refused ({}): {}", failure, message);
    for (const auto& panel : gift_code::TakeWaiting(code)) panel->OnRedeemFailed(failure);
  };
  // The attempt is on the disk before the back-end can spend the code, and a code asked for again goes on with it.
  DataFolder().AfterCommit([code, attempt = gift_code::AttemptOf(code), accepted, refused] {
    APIController::Instance().CheckGiftCode(code, accepted, refused, attempt);
  });
}

void GiftCodePanel::OnRedeemSuccess(const std::string& answer) {
  PayGift(PayableGift(answer), rewardPanelTemplate);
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
