/*
 * Looks packs up in the store table and works out when timed offers end, from a start time kept in
 * the preferences.
 */
#include "economy/store/iap_pack_helper.h"

#include <cmath>

#include "engine/io/preferences.h"
#include "foundation/core/clock.h"
#include "foundation/core/utils.h"
#include "foundation/data/tables.h"

namespace tavora {

std::optional<Pack> Packs::GetPackById(const std::string& packId) const {
  const Pack* pack = FindBy(packs, &Pack::PackID, packId);
  return pack ? std::optional(*pack) : std::nullopt;
}

Packs IAPPackHelper::GetPacks() { return Load(tables::kStorePacks); }

std::optional<Pack> IAPPackHelper::GetPack(const std::string& packId) { return GetPacks().GetPackById(packId); }

double IAPPackHelper::OfferAge(const std::string& packId) {
  const std::string key = GetTimeStampKey(packId);
  if (!Prefs().HasKey(key)) return 0;
  return std::max(0.0, SecondsBetween(Clock::BelievePref(key), Clock::Now()));
}

Moment IAPPackHelper::OfferEnd(const std::string& packId, bool repeats) {
  // Never below 1, since fmod divides by it; an unknown pack gets the default of one day.
  const int life = std::max(1, GetPack(packId).value_or(Pack{}).packLifeTime);
  const double age = OfferAge(packId);
  // Life 100 and age 250: a repeating offer ends in 50 seconds, another has ended already.
  return Clock::Now().Later(repeats ? life - std::fmod(age, life) : std::max(0.0, life - age));
}

}  // namespace tavora
