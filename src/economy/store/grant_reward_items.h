// The payout of packs: bought, earned by a video or given by a code.
#pragma once

#include <string>

#include "foundation/data/key_value.h"

namespace tavora {

struct GrantVariant {
  /// Ends the sources of the earn events: "coin_earn_" + tag.
  std::string tag;
  /// Whether energy from an "Energy" entry, or from an energy item, refreshes the counters.
  bool entryEnergyRefreshes = false;
  bool itemEnergyRefreshes = false;
  bool postData = false;
};

/// Pays the list and saves.
void GrantRewardItems(const RewardList& rewards, const GrantVariant& variant);

}  // namespace tavora
