// What a save record read from the disk must be before play uses it. A file that an older version, a damaged disk or a
// hand wrote may hold any value, and a field that indexes a table, a price list or the board must not lead outside it.
#pragma once

#include <string>

namespace tavora {

struct GameData;

/// What the tables and the player's history allow of the record's counts.
struct RecordRanges {
  /// What a level below 1 becomes.
  int highestLevel = 1;
  /// The id of the last milestone: `Day` is the one to claim next, so it lies at most one past it.
  int lastMilestone = 0;
  /// The daily-mission milestones that a day offers.
  int dailyMilestones = 0;
};

/// Brings every field into its range, with a warning naming `file` for each change: the inventory's slots, unknown
/// item states, negative amounts, a level below 1, the milestone counts. Items that stand off the board or on a cell
/// that another item holds, and items of the inventory beyond its slots, go to the reward queue.
void BringIntoRange(GameData& record, const std::string& file, const RecordRanges& ranges);

}  // namespace tavora
