// The player's progress through the event pass, which lives in the preferences, and the rules that all its screens
// share. Levels are indexes from 0; the player sees them from 1.
#pragma once

#include <functional>

#include "economy/pass/event_pass_data_controller.h"
#include "engine/core/routine.h"

namespace tavora {

class Image;
class Text;

namespace event_pass {

/// The tutorial id that records the introduction.
inline constexpr const char* kIntroduction = "ShowEventPass";

/// The values of "ep_after_open", for the season whose name the progress belongs to. A new season starts again from
/// `Unopened`.
enum class Phase { Unopened = 0, Running = 1, Over = 2 };
enum class Track { Free, Paid };
enum class Status { Locked = 0, Claimable = 1, Claimed = 2 };

Phase CurrentPhase();
void SetPhase(Phase phase);
/// Introduced, and not over.
bool IsUnderWay();
bool HasGoldPass();
/// Opens the paid track; once the player's season has ended, the pass is kept for the next one.
void StoreGoldPass();

/// A season is known by its name. When the record names another season than the player's, its window covers today
/// and the player's season is not running, the new season starts: its own progress, claims and gold pass, and the
/// introduction again. Runs at the load, once the save record is there.
void BeginSeasonIfNew();

struct Progress {
  int tickets = 0;
  /// The level being worked on.
  int level = 0;

  static Progress Stored();
  /// As the panel last showed it.
  static Progress Seen();

  /// The tickets of the last level are in.
  bool IsComplete() const;
  /// How far through its level it is, from 0 to 1.
  float Fraction() const;
  /// The same as "4/10".
  std::string Pair() const;
  void Show(Image& fill, Text& pair, Text& levelNumber) const;
};

void MarkProgressSeen();
int Requirement(int level);
/// The tickets from the level before to this one.
int Span(int level);

/// Stores the tickets and the level that they lead to. False when the season was complete before, so that there is
/// nothing to celebrate.
bool StoreTickets(int tickets);
bool WasCompleted();
/// What a finished order earns, flown to the board's bar from a world point. Does nothing unless the pass is under way.
void AwardTickets(int amount, Vec2 from);

const std::vector<Item>& Rewards(Track track, int level);
Status StatusOf(Track track, int level);
/// Makes every level before `level` claimable on both tracks, and the last one too when the season is complete.
void UnlockUpTo(int level);
bool CanClaim(Track track, int level);
bool AnyClaimable(Track track);
/// Marks, pays and saves in one commit. False, and nothing happens, when it cannot be claimed.
bool Claim(Track track, int level);

double SecondsLeft();
/// " 01d01h", " 01h01m" or " 00m59s".
std::string TimeLeftText(double seconds);
/// Gives `show` the time left once a second, then calls `onEnd`, if there is one.
Routine CountTimeLeft(std::function<void(const std::string&)> show, Action onEnd = nullptr);

}  // namespace event_pass
}  // namespace tavora
