// A store pack, or any reward list that the reward popup shows.
#pragma once

#include "engine/core/date_time.h"
#include "foundation/data/key_value.h"

namespace tavora {

struct Pack {
  /// The store's product id for a store pack.
  std::string PackID;
  /// For counting what the player has spent; the price shown is the store's.
  float Price = 0;
  std::string PackName;
  RewardList Items;
  /// Seconds that a timed offer lasts.
  int packLifeTime = kSecondsPerDay;
  JSON_FIELDS(PackID, Price, PackName, Items, packLifeTime)
};

}  // namespace tavora
