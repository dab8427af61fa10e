// The one roll behind every lucky gift (the heroine's, the board icon's, the bubble's), and the popup that shows it.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/core/template.h"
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
/// Waits a frame, then opens `rewardPanel` on the gift alone.
Routine PresentLuckyGift(Template rewardPanel, KeyValue gift);

}  // namespace tavora
