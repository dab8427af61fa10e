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

/// None when the entry is not sold that way.
std::optional<int> PriceOf(const ShopItemConfig& entry, Payment payment);
int BuysLeft(int slot, const ShopItemConfig& entry);
/// Whether the slot still sells the entry: the stored roll is not yet due to be rolled anew, holds the entry there,
/// and has buys left. A roll that is due sells nothing until the shop rolls it.
bool Sells(int slot, const ShopItemConfig& entry);
/// The slot that sells the item for gems now, by the same rule: gems are the price that an order card's sale tag
/// asks, so that the card and the shop agree.
std::optional<int> GemSlotSelling(const ShopItemConfig& entry);
/// Tells the stored roll from the next one, which always falls in another half-day.
float RollStamp();
/// Lowers the slot's buys left, when it still sells the entry in the roll that `roll` stamps. A grant that comes
/// later, such as a video's, thus leaves a roll made meanwhile with its own count.
void TakeOne(int slot, const ShopItemConfig& entry, float roll);

}  // namespace tavora::item_slots
