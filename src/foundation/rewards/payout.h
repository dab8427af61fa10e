// The one rule by which a reward list becomes currency in the record and items in the reward queue.
// Paying shows nothing and does not save: grant first, then present, and let the caller save.
#pragma once

#include <optional>

#include "foundation/data/key_value.h"

namespace tavora {

enum class Currency { Coin, Gem, Energy };

/// What differs between the places that pay.
struct Payout {
  /// The sources of the earn events; an empty one is not logged.
  struct Sources {
    std::string coin, gem, energy;
  };
  /// "coin_earn_", "gem_earn_" and "energy_earn_", each followed by the tag.
  static Sources Tagged(const std::string& tag);

  /// For the entries "Coin", "Gem" and "Energy", and for currency items.
  Sources entries, items;
  /// Whether energy from an entry, or from an item, sends OnDataChange.
  bool entryEnergyRefreshes = false;
  bool itemEnergyRefreshes = false;
  /// Otherwise unlimited-energy items are queued like any other.
  bool paysUnlimitedEnergy = false;
  /// Whether a queued item refreshes the board's queue button at once.
  bool refreshesQueue = false;
};

/// An entry whose count is not a number or is below 1, or whose item is unknown, is logged and skipped.
void PayRewards(const RewardList& rewards, const Payout& payout);
void PayReward(const KeyValue& reward, const Payout& payout);

/// The currency of the key "Coin", "Gem" or "Energy".
std::optional<Currency> CurrencyOfKey(std::string_view key);
/// The currency that the items of a chain are paid as.
std::optional<Currency> CurrencyOfChain(int chain);
/// An entry's count; 0 when it is not a number or lies below 0.
int CountOf(const KeyValue& reward);

/// What a card shows of an entry, which is what it pays: a currency item shows as its currency with the amount that
/// its value table pays, any other entry as its key and count.
struct ShownReward {
  std::string key;
  int amount = 0;
  /// "x3".
  std::string AmountText() const;
};
ShownReward ShownRewardOf(const KeyValue& reward);
/// "Coin", "Gem" or "Energy".
std::string KeyOf(Currency currency);

}  // namespace tavora
