#include "economy/giftcode/gift_code_panel.h"

#include "economy/store/grant_reward_items.h"
#include "engine/core/state_machine.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/popup.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

constexpr size_t kShortestCode = 4;

bool IsPayable(const KeyValue& reward) {
  return ParseNumber<int>(reward.Value).value_or(-1) >= 0 &&
         (CurrencyOfKey(reward.Key) || Store().GetItemDataBase(reward.Key));
}

void PayGift(const std::string& answer, const Template& rewardPanel) {
  LogInfo("strPack: {}", answer);
  const Pack pack = json::Parse<Pack>(answer);
  if (pack.Items.empty() || !std::ranges::all_of(pack.Items, IsPayable))
    throw std::runtime_error("the gift cannot be paid");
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
  const auto refused = [self](const std::string& message) {
    if (self) self->OnRedeemFailed(message);
  };
  APIController::Instance().CheckGiftCode(inputField->GetText(), accepted, refused);
}

void GiftCodePanel::OnRedeemSuccess(const std::string& answer) {
  PayGift(answer, rewardPanelTemplate);
  OnClickClose();
}

void GiftCodePanel::OnRedeemFailed(const std::string& message) {
  stateMachine->ChangeState(*failState);
  failMessage->SetText(message);
  PlaySound("sfx_error");
}

void GiftCodePanel::OnClickTryAgain() {
  stateMachine->ChangeState(*stateMachine->defaultState);
  inputField->Focus();
}

void GiftCodePanel::OnClickClose() { ClosePopup(GetNode()); }

}  // namespace tavora
