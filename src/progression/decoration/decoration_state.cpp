/*
 * Splits the texts that name furniture and keeps the skin entries of a piece. `SetSkin` takes the
 * applied mark off every entry before setting it on one, so `Skin` can stop at the first it finds.
 */
#include "progression/decoration/decoration_state.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace tavora {

FurnitureName::FurnitureName(const std::string& text) {
  std::vector<std::string> parts = Split(text, '_');
  // Pads a short text with empty parts, so the three reads below stay in range.
  parts.resize(3);
  restaurant = ParseNumber<int>(parts[0]);
  id = ParseNumber<int>(parts[1]);
  skin = ParseNumber<int>(parts[2]);
}

DecorationState::DecorationState(const DecorationData& row) : id(row.id), skins(row.skinPrices.size()) {
  ResetSkins(row);
}

int DecorationState::Skin() const {
  const auto applied = std::ranges::find_if(skins, [](int entry) { return entry > kOwned; });
  return applied == skins.end() ? kWornSkin : static_cast<int>(applied - skins.begin());
}

void DecorationState::SetSkin(int skin) {
  if (!HasSkin(skin)) return;
  for (int& entry : skins) entry = std::min(entry, kOwned);
  skins[skin] = kApplied;
}

void DecorationState::ResetSkins(const DecorationData& row) {
  for (int skin = 0; skin < SkinCount(); ++skin) skins[skin] = row.PriceOf(skin) > 0 ? kLocked : kOwned;
}

void DecorationState::LiftLocks(const DecorationData& row) {
  // Prices {0, 0, 500, 800} turn entries {0, -1, 1, -1} into {0, 0, 0, -1}.
  for (int skin = 0; skin < SkinCount(); ++skin)
    skins[skin] = std::max(std::min(skins[skin], kOwned), row.PriceOf(skin) > 0 ? kLocked : kOwned);
}

}  // namespace tavora
