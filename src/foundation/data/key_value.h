// The pair of texts from which reward lists, costs, order conditions and several saved lists are built.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace tavora {

/// The number readers throw on text that is not a number.
struct KeyValue {
  std::string Key;
  std::string Value;
  JSON_FIELDS(Key, Value)

  int GetKeyToInt() const;
  int GetValueToInt() const;
  float GetKeyToFloat() const;
  float GetValueToFloat() const;
  double GetValueToDouble() const;
  bool operator==(const KeyValue&) const = default;
};

/// Each key is "Coin", "Gem", "Energy" or an item id; each value is a count.
using RewardList = std::vector<KeyValue>;

}  // namespace tavora
