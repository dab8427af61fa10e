// What a save record read from the disk must be before play uses it. A file that an older version, a damaged disk or a
// hand wrote may hold any value, and a field that indexes a table, a price list or the board must not lead outside it.
#pragma once

#include <string>

namespace tavora {

struct GameData;

/// Brings every field into its range, with a warning naming `file` for each change: the inventory's slots, unknown
/// item states, negative amounts and a level below 1, which becomes `highestLevel`. Items that stand off the board or
/// on a cell that another item holds go to the reward queue.
void BringIntoRange(GameData& record, const std::string& file, int highestLevel);

}  // namespace tavora
