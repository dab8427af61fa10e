// The one roll behind every lucky gift: the heroine's, the board's icon and the bubble.
#pragma once

#include <string>

#include "foundation/data/key_value.h"

namespace tavora {

/// A roll from 0 to 99 pays the first of these that it is below, and otherwise a time skip.
struct LuckyGiftOdds {
  int gemsBelow = 15, coinsBelow = 55, energyBelow = 95;
  int mostEnergy = 22;
};

/// What a roll pays; the amount is drawn here.
KeyValue LuckyGiftFor(int roll, const LuckyGiftOdds& odds);
/// Rolls, grants and logs under `source`, and answers the gift. The first on a device is always the time skip.
/// It neither saves nor sends a message.
KeyValue GrantLuckyGift(const LuckyGiftOdds& odds, const std::string& source);

}  // namespace tavora
