/*
 * Works out from the preferences which of two timed packs is on offer; the struct itself holds
 * only their ids. A purchase of either ends the offer, and the age of the first pack decides which
 * one is active. That age rests on a stored start, so the lives have to begin before a pack is
 * chosen.
 */
#include "economy/offers/starter_offer.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr int kFirstLevel = 4;

// A pack missing from the catalogue, or one with a life of 0, counts as having a life of 1.
int LifeOf(const char* packId) { return std::max(1, IAPPackHelper::GetPack(packId).value_or(Pack{}).packLifeTime); }

}  // namespace

bool StarterOffer::IsActive() const {
  const auto isBought = [](const char* packId) { return Prefs().GetInt(packId) == 1; };
  return Store().Level() >= kFirstLevel && std::ranges::none_of(packIds, isBought);
}

// An age equal to the life still belongs to the first pack.
int StarterOffer::ActivePack() const { return IAPPackHelper::OfferAge(packIds[0]) > LifeOf(packIds[0]) ? 1 : 0; }

void StarterOffer::Begin() const {
  // The first pack's key answers for both, because the two are written together.
  if (Prefs().HasKey(IAPPackHelper::GetTimeStampKey(packIds[0]))) return;
  for (const char* packId : packIds) Clock::WritePref(IAPPackHelper::GetTimeStampKey(packId), Clock::Now());
}

Moment StarterOffer::End() const { return IAPPackHelper::OfferEnd(packIds[ActivePack()], true); }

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
