// The item shop's six slots as the preferences keep them, and the roll that fills them twice a day.
#pragma once

#include <array>
#include <optional>

#include "foundation/data/game_tables.h"

namespace tavora::item_slots {

inline constexpr int kCount = 6;
inline constexpr const char* ITEM_FREE_TIMESTAMP = "freebies_timestamp";

/// What a slot is paid with; the values index a slot's buttons.
enum class Payment { Coins, Gems, Video };
inline constexpr std::array<Payment, kCount> currencies{Payment::Video, Payment::Gems,  Payment::Gems,
                                                        Payment::Coins, Payment::Coins, Payment::Coins};

/// A slot is empty when the table has nothing for it.
using Entries = std::array<std::optional<ShopItemConfig>, kCount>;

/// The stored slots, or newly rolled ones when those are of an earlier half-day or no longer fit the table.
Entries Current(const std::vector<ShopItemConfig>& itemsConfig);
/// Drops the stored slots, so that the next `Current` rolls.
void Forget();

/// Whether a slot sells the item for gems, the price that an order card's sale tag asks, so that the two agree.
bool SellsForGems(const std::string& id);
/// None when the entry is not sold that way.
std::optional<int> PriceOf(const ShopItemConfig& entry, Payment payment);
int BuysLeft(int slot, const ShopItemConfig& entry);
void TakeOne(int slot, const ShopItemConfig& entry);

}  // namespace tavora::item_slots
