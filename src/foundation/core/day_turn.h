// The one owner of the day turn: it holds the save record's day marker, decides whether the local date has turned,
// and tells the rest of the game with one new-day signal, `OnNewDay`, after the daily reset has run.
#pragma once

namespace tavora::DayTurn {

/// Right after the record is read, before anything saves: a record without a marker takes the day it was saved on,
/// and a marker after today is taken as today, so that a clock set forward and back resets no extra day.
void AdoptMarker();
/// When today is after the marker: the daily reset, the marker moved to today, then `OnNewDay`. True when it turned.
bool TurnIfDue();

}  // namespace tavora::DayTurn
