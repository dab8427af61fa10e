#include "economy/offers/starter_offer.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr int kFirstLevel = 4;

int LifeOf(const char* packId) { return std::max(1, IAPPackHelper::GetPack(packId).value_or(Pack{}).packLifeTime); }

double AgeOf(const char* packId) {
  const std::string key = IAPPackHelper::GetTimeStampKey(packId);
  return Prefs().HasKey(key) ? ToolHelper::ConvertToUnixTimeNow() - Prefs().GetFloat(key) : 0;
}

}  // namespace

bool StarterOffer::IsActive() const {
  const auto isBought = [](const char* packId) { return Prefs().GetInt(packId) == 1; };
  return Store().Level() >= kFirstLevel && std::ranges::none_of(packIds, isBought);
}

int StarterOffer::ActivePack() const { return AgeOf(packIds[0]) > LifeOf(packIds[0]) ? 1 : 0; }

void StarterOffer::Begin() const {
  if (Prefs().HasKey(IAPPackHelper::GetTimeStampKey(packIds[0]))) return;
  for (const char* packId : packIds)
    Prefs().SetFloat(IAPPackHelper::GetTimeStampKey(packId), static_cast<float>(ToolHelper::ConvertToUnixTimeNow()));
}

double StarterOffer::SecondsLeft() const {
  const char* packId = packIds[ActivePack()];
  const int life = LifeOf(packId);
  // The stored stamp is rounded, and may lie a little in the future.
  return life - std::fmod(std::max(0.0, AgeOf(packId)), life);
}

Ref<Node> StarterOffer::ShowBanner(const std::array<Ref<Node>, 2>& banners) const {
  if (!IsActive()) return nullptr;
  Begin();
  const Ref<Node> banner = banners[ActivePack()];
  banner->SetActive(true);
  if (auto* animator = banner->GetInChildren<Animator>()) animator->Play("Appear");
  return banner;
}

void StarterOffer::HideBanner(const Ref<Node>& banner) {
  if (!banner) return;
  if (auto* animator = banner->GetInChildren<Animator>()) animator->Play("Disappear");
}

}  // namespace tavora
