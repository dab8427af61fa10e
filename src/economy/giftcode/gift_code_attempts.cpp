#include "economy/giftcode/gift_code_attempts.h"

#include <map>

#include "economy/giftcode/gift_code_panel.h"
#include "economy/store/grant_reward_items.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "sdk/bridge/api_controller.h"
#include "sdk/wire/app_models.h"

namespace tavora::gift_code {
namespace {

// From code to attempt, as JSON. The preferences are committed with the record, so a gift and the end of its attempt
// reach the disk together.
constexpr const char* kAttemptsKey = "pending_gift_attempts";
// Where the single attempt that earlier versions kept lies until it joins the others.
constexpr const char* kOldCodeKey = "pending_gift_code";
constexpr const char* kOldAttemptKey = "pending_gift_attempt";

using Attempts = std::map<std::string, std::string>;

Attempts Stored() {
  Attempts attempts;
  try {
    attempts = json::Parse<Attempts>(Prefs().GetString(kAttemptsKey, "{}"));
  } catch (const std::runtime_error& error) {
    LogWarning("Forgetting unreadable gift code attempts: {}", error.what());
  }
  const std::string oldCode = Prefs().GetString(kOldCodeKey), oldAttempt = Prefs().GetString(kOldAttemptKey);
  if (!oldCode.empty() && !oldAttempt.empty()) attempts.emplace(oldCode, oldAttempt);
  return attempts;
}

void Keep(const Attempts& attempts) {
  Prefs().DeleteKey(kOldCodeKey);
  Prefs().DeleteKey(kOldAttemptKey);
  if (attempts.empty()) return Prefs().DeleteKey(kAttemptsKey);
  Prefs().SetString(kAttemptsKey, json::Dump(attempts));
}

struct Waiting {
  std::map<std::string, std::vector<Ref<GiftCodePanel>>> panels;
};

bool IsPayable(const KeyValue& reward) {
  return ParseNumber<int>(reward.Value).value_or(-1) >= 0 &&
         (CurrencyOfKey(reward.Key) || Store().GetItemDataBase(reward.Key));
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

// The back-end has looked at the code and will not pay this attempt: asking again cannot help.
bool IsRefusal(std::int64_t failure) {
  using vek::GiftCodeResult;
  return failure == GiftCodeResult::kOtherReason || failure == GiftCodeResult::kUnknownCode ||
         failure == GiftCodeResult::kUsedCode;
}

}  // namespace

void Pay(const std::string& answer, const Template& rewardPanel) { PayGift(PayableGift(answer), rewardPanel); }

void Redeem(const std::string& code, const Ref<GiftCodePanel>& panel, const Template& rewardPanel) {
  if (!Await(code, panel)) return;
  // The gift and the end of its attempt are saved together.
  const auto accepted = [code, rewardPanel](const std::string& answer) {
    const Pack pack = PayableGift(answer);
    EndAttempt(code);
    PayGift(pack, rewardPanel);
    for (const auto& waiting : TakeWaiting(code)) waiting->OnClickClose();
  };
  const auto refused = [code](std::int64_t failure, const std::string& message) {
    LogInfo("gift code refused ({}): {}", failure, message);
    if (IsRefusal(failure)) EndAttempt(code);
    for (const auto& waiting : TakeWaiting(code)) waiting->OnRedeemFailed(failure);
  };
  // The attempt is on the disk before the back-end can spend the code, and a code asked for again goes on with it.
  DataFolder().AfterCommit([code, attempt = AttemptOf(code), accepted, refused] {
    APIController::Instance().CheckGiftCode(code, accepted, refused, attempt);
  });
}

void AskAgainForUnpaid() {
  for (const auto& [code, attempt] : Stored()) Redeem(code, {}, Assets().FindTemplate(kRewardPanelAddress));
}

std::string AttemptOf(const std::string& code) {
  Attempts attempts = Stored();
  auto [entry, begun] = attempts.try_emplace(code);
  if (begun) entry->second = Rng().Guid();
  Keep(attempts);
  return entry->second;
}

void EndAttempt(const std::string& code) {
  Attempts attempts = Stored();
  attempts.erase(code);
  Keep(attempts);
}

bool Await(const std::string& code, const Ref<GiftCodePanel>& panel) {
  auto& panels = WorldState<Waiting>().panels[code];
  panels.push_back(panel);
  return panels.size() == 1;
}

std::vector<Ref<GiftCodePanel>> TakeWaiting(const std::string& code) {
  auto& waiting = WorldState<Waiting>().panels;
  const auto found = waiting.find(code);
  if (found == waiting.end()) return {};
  std::vector<Ref<GiftCodePanel>> panels = std::move(found->second);
  waiting.erase(found);
  std::erase_if(panels, [](const Ref<GiftCodePanel>& panel) { return !panel; });
  return panels;
}

}  // namespace tavora::gift_code
