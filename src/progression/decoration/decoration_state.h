// The saved state of one piece of furniture.
#pragma once

#include <vector>

#include "engine/io/json.h"

namespace tavora {

struct DecorationState {
  static constexpr int kLocked = -1, kOwned = 0, kApplied = 1;

  int id = 0;
  std::vector<int> skins;
  JSON_FIELDS(id, skins)
};

}  // namespace tavora
