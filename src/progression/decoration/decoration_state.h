// One piece of furniture: its row of the table, its saved state, and the text that names it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace tavora {

/// The look of a piece before it is renovated.
inline constexpr int kWornSkin = 0;

inline int RestaurantOf(int furnitureId) { return furnitureId / 100; }

/// The parts of a text such as "1_112_1"; none where a part is missing or no number.
struct FurnitureName {
  explicit FurnitureName(const std::string& text);

  std::optional<int> restaurant, id, skin;
};

/// A row of "decoration_data".
struct DecorationData {
  int id = 0;
  /// In gold, by skin; 0 is free.
  std::vector<int> skinPrices;
  std::vector<int> currencies;
  JSON_FIELDS(id, skinPrices, currencies)

  /// A skin beyond the row is free.
  int PriceOf(int skin) const { return skin >= 0 && skin < std::ssize(skinPrices) ? skinPrices[skin] : 0; }
};

struct DecorationCollection {
  std::vector<DecorationData> decorationsCollection;
  JSON_FIELDS(decorationsCollection)
};

struct DecorationState {
  static constexpr int kLocked = -1, kOwned = 0, kApplied = 1;

  DecorationState() = default;
  /// Free skins are owned, the others locked, and none is applied.
  explicit DecorationState(const DecorationData& row);

  int id = 0;
  std::vector<int> skins;
  JSON_FIELDS(id, skins)

  int SkinCount() const { return static_cast<int>(skins.size()); }
  /// The applied skin, else the worn one.
  int Skin() const;
  /// Applies it whether it is owned or not. A skin that the piece does not have changes nothing.
  void SetSkin(int skin);
  bool HasSkin(int index) const { return index >= 0 && index < SkinCount(); }
  bool IsLocked(int index) const { return HasSkin(index) && skins[index] < kOwned; }
  bool CanApplySkin(int index) const { return index > kWornSkin && HasSkin(index) && !IsLocked(index); }
  /// Gives every entry the value that it has in a new game.
  void ResetSkins(const DecorationData& row);
  /// Clears the applied mark and lifts the locks of the free skins. A skin that the player owns stays owned.
  void LiftLocks(const DecorationData& row);
};

}  // namespace tavora
