// The three packs of the day, and how they are rolled.
#pragma once

#include <array>

#include "foundation/data/key_value.h"

namespace tavora {

struct PackStaterData {
  static constexpr const char* kKey = "DailyStarterPack";

  /// When it was rolled.
  Moment TimeStamp;
  /// One pack id of each pool, with "0" while it is not bought.
  std::vector<KeyValue> Pack;
  JSON_FIELDS(TimeStamp, Pack)

  bool HasUnbought() const;
  bool IsUnbought(const std::string& packId) const;
  /// Marks the pack bought in the stored record of the day, when it is one of that day's.
  static void MarkBought(const std::string& packId);
};

/// What a roll draws from: the first two ids of each pool, or from these levels on the first four and six.
struct DailyPackPools {
  std::array<std::vector<std::string>, 3> ids;
  int fourFromLevel;
  int sixFromLevel;

  /// Rolls and stores.
  PackStaterData ResetPackage() const;
  /// The stored record; a new one when that is missing, unreadable or of an earlier day.
  PackStaterData Today() const;
  /// When today's packs give way to the next day's: every countdown to the change counts to this.
  static Moment NextChange();
};

}  // namespace tavora
