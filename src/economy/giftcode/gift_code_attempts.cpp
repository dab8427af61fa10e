#include "economy/giftcode/gift_code_attempts.h"

#include <map>

#include "engine/engine.h"
#include "foundation/data/data_controller.h"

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

}  // namespace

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
