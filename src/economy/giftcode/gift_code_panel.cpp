#include "economy/giftcode/gift_code_panel.h"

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
// A gift code that was asked for and not yet paid, and the id of that attempt. Asking again in the same attempt gets
// the gift even when the back-end counted the code before the game could save it. The preferences are committed with
// the record, so the gift and the end of the attempt reach the disk together.
constexpr const char* kPendingCodeKey = "pending_gift_code";
constexpr const char* kPendingAttemptKey = "pending_gift_attempt";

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

void PayGift(const std::string& answer, const Template& rewardPanel) {
  LogInfo("strPack: {}", answer);
  const Pack pack = json::Parse<Pack>(answer);
  if (pack.Items.empty() || !std::ranges::all_of(pack.Items, IsPayable))
    throw std::runtime_error("the gift cannot be paid");
  Prefs().DeleteKey(kPendingCodeKey);
  Prefs().DeleteKey(kPendingAttemptKey);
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
  const Ref self(this);
  const auto accepted = [self, rewardPanel = rewardPanelTemplate](const std::string& answer) {
    if (self) return self->OnRedeemSuccess(answer);
    PayGift(answer, rewardPanel);
  };
  const auto refused = [self](std::int64_t code, const std::string& message) {
    LogInfo("gift code refused ({}): {}", code, message);
    if (self) self->OnRedeemFailed(code);
  };
  // The attempt is on the disk before the back-end can spend the code, and a code asked for again goes on with it.
  const std::string code = Normalised(inputField->GetText());
  if (code.empty()) return APIController::Instance().CheckGiftCode(code, accepted, refused, "");
  if (Prefs().GetString(kPendingCodeKey) != code || Prefs().GetString(kPendingAttemptKey).empty()) {
    Prefs().SetString(kPendingCodeKey, code);
    Prefs().SetString(kPendingAttemptKey, Rng().Guid());
  }
  DataFolder().AfterCommit([code, attempt = Prefs().GetString(kPendingAttemptKey), accepted, refused] {
    APIController::Instance().CheckGiftCode(code, accepted, refused, attempt);
  });
}

void GiftCodePanel::OnRedeemSuccess(const std::string& answer) {
  PayGift(answer, rewardPanelTemplate);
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
