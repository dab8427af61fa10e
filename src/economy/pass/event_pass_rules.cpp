/*
 * Keeps the player's season in the preferences and works out from it what is locked, claimable or
 * over. The level follows from the tickets: StoreTickets derives it, UnlockUpTo makes the levels
 * passed claimable, and Claim marks a reward and pays it. Progress is kept twice, as it stands and
 * as the panel last showed it, so that the panel can animate the difference. The season's end
 * follows from the opening stamp and the length in the table. The level table must be loaded
 * before a requirement or reward is asked for, since the lookup throws outside it.
 */
#include "economy/pass/event_pass_rules.h"

#include "economy/pass/event_pass_controller.h"
#include "economy/pass/in_game_event_pass_controller.h"
#include "economy/pass/item_event_pass_controller.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"

namespace tavora::event_pass {
namespace {

using Keys = EventPassController;

constexpr const char* kCompletedKey = "first_time_254";
constexpr const char* kSeasonKey = "ep_season";
/// A gold pass that was paid after the player's season had ended.
constexpr const char* kHeldGoldPassKey = "ep_held_gold_pass";
constexpr int kHoursPerDay = kSecondsPerDay / kSecondsPerHour;

const ItemEventPassDataDefault& LevelData(int level) {
  return ItemEventPassDataController::Instance().GetItemEventPassData(level);
}

Progress ReadProgress(const char* ticketsKey, const char* levelKey) {
  // The clamp keeps a stored level within the table, where Requirement would otherwise throw.
  return {Prefs().GetInt(ticketsKey), std::clamp(Prefs().GetInt(levelKey), 0, kLastLevel)};
}

// Requirements count from the start of the season, so a level begins where the one before it ends,
// and level 0 begins at 0.
int TicketsBefore(int level) { return level == 0 ? 0 : Requirement(level - 1); }

// Meeting a requirement exactly moves on to the next level: with requirements of 10, 20 and 30, 10
// tickets give level 1 and 20 give level 2. The result stops at the last level even when that one
// is met too, so completion has to be asked of IsComplete.
int LevelFor(int tickets) {
  int level = 0;
  while (level < kLastLevel && Requirement(level) <= tickets) ++level;
  return level;
}

std::string StatusKey(Track track, int level) {
  using Row = ItemEventPassController;
  // The stored claims are found by this text, so a change to the prefix or to the numbering from 0
  // would lose them.
  return (track == Track::Free ? Row::FREE_ITEM_STATUS : Row::VIP_ITEM_STATUS) + std::to_string(level);
}

void SetStatus(Track track, int level, Status status) {
  Prefs().SetInt(StatusKey(track, level), static_cast<int>(status));
}

}  // namespace

Phase CurrentPhase() { return static_cast<Phase>(Prefs().GetInt(Keys::EP_AFTER_OPEN)); }

void SetPhase(Phase phase) { Prefs().SetInt(Keys::EP_AFTER_OPEN, static_cast<int>(phase)); }

// Goes by the stored phase alone, while IsRunning also asks the clock.
bool IsUnderWay() { return CurrentPhase() == Phase::Running && Store().IsDoneTutorial(kIntroduction); }

bool HasGoldPass() { return Prefs().GetInt(Keys::EP_BUY_PACK) == 1; }

namespace {

bool IsWindowOpen() {
  const auto& season = EventPassDataController::Instance();
  const DateTime now = DateTime::Now();
  // The start belongs to the window and the end does not.
  return season.GetActiveEvent() && ToolHelper::ToDateTime(season.GetDayStartEvent(), '/') <= now &&
         now < ToolHelper::ToDateTime(season.GetDayEndEvent(), '/');
}

bool IsRunning() { return CurrentPhase() == Phase::Running && SecondsLeft() > 0; }

// A season whose time has run out counts as ended even while its stored phase is still Running.
// One that was never opened has not ended.
bool HasEnded() { return CurrentPhase() != Phase::Unopened && !IsRunning(); }

void ForgetSeason() {
  for (const char* key : {Keys::EP_AFTER_OPEN, Keys::EP_TIME_STAMP, Keys::EP_NEW_TICKET, Keys::EP_NEW_LEVEL,
                          Keys::EP_CURRENT_TICKET, Keys::EP_CURRENT_LEVEL, kCompletedKey})
    Prefs().DeleteKey(key);
  for (int level = 0; level < kLevelCount; ++level)
    for (const Track track : {Track::Free, Track::Paid}) Prefs().DeleteKey(StatusKey(track, level));
  // Copies 1 when a pass was held for this season and 0 otherwise, which also takes away the pass
  // of the season before. The held key must be read before it is deleted.
  Prefs().SetInt(Keys::EP_BUY_PACK, Prefs().GetInt(kHeldGoldPassKey));
  Prefs().DeleteKey(kHeldGoldPassKey);
  std::erase(Store().GetGameData().Tutorials, kIntroduction);
}

}  // namespace

// HasGoldPass does not read the held key, so a pass bought after the end does not open the old
// season's paid track.
void StoreGoldPass() { Prefs().SetInt(HasEnded() ? kHeldGoldPassKey : Keys::EP_BUY_PACK, 1); }

void BeginSeasonIfNew() {
  const std::string& name = EventPassDataController::Instance().GetNameEvent();
  const bool named = Prefs().HasKey(kSeasonKey);
  if (named && Prefs().GetString(kSeasonKey) == name) return;
  // Progress kept before seasons had names is taken to belong to this one, which may be the season it played.
  if (!named || CurrentPhase() == Phase::Unopened) return Prefs().SetString(kSeasonKey, name);
  // A season still running under the old name is left to finish, and an ended one keeps its claims
  // until the new window opens.
  if (!HasEnded() || !IsWindowOpen()) return;
  ForgetSeason();
  Prefs().SetString(kSeasonKey, name);
  // The record loses the introduction in the same commit as the preferences lose the progress.
  Store().SaveData(false);
}

Progress Progress::Stored() { return ReadProgress(Keys::EP_NEW_TICKET, Keys::EP_NEW_LEVEL); }

Progress Progress::Seen() { return ReadProgress(Keys::EP_CURRENT_TICKET, Keys::EP_CURRENT_LEVEL); }

bool Progress::IsComplete() const { return tickets >= Requirement(kLastLevel); }

float Progress::Fraction() const {
  // With requirements of 10 and 25, 16 tickets at level 1 give 6 / 15 = 0.4. The clamp covers
  // tickets below the level's start, which the panel's fill passes in. Each requirement must be
  // higher than the one before, or the span is no valid divisor.
  return Clamp01(static_cast<float>(tickets - TicketsBefore(level)) / static_cast<float>(Span(level)));
}

std::string Progress::Pair() const { return fmt::format("{}/{}", tickets - TicketsBefore(level), Span(level)); }

void Progress::Show(Image& fill, Text& pair, Text& levelNumber) const {
  fill.fillAmount = Fraction();
  pair.SetText(Pair());
  levelNumber.SetText(level + 1);
}

void MarkProgressSeen() {
  const Progress now = Progress::Stored();
  Prefs().SetInt(Keys::EP_CURRENT_TICKET, now.tickets);
  Prefs().SetInt(Keys::EP_CURRENT_LEVEL, now.level);
}

int Requirement(int level) { return LevelData(level).ticketRequire; }

int Span(int level) { return Requirement(level) - TicketsBefore(level); }

bool StoreTickets(int tickets) {
  Prefs().SetInt(Keys::EP_NEW_TICKET, tickets);
  Prefs().SetInt(Keys::EP_NEW_LEVEL, LevelFor(tickets));
  if (!Progress::Stored().IsComplete()) return true;
  // The call that first completes the season sets the flag and still returns true; later ones
  // return false.
  if (WasCompleted()) return false;
  Prefs().SetInt(kCompletedKey, 1);
  return true;
}

bool WasCompleted() { return Prefs().GetInt(kCompletedKey) == 1; }

void AwardTickets(int amount, Vec2 from) {
  if (!IsUnderWay()) return;
  const int tickets = Progress::Stored().tickets;
  // Tickets stop at the last requirement: with 295 stored and 300 needed, an award of 10 stores
  // 300. The effect below still shows the full 10.
  const bool celebrate = StoreTickets(tickets + std::min(amount, Requirement(kLastLevel) - tickets));
  UnlockUpTo(Progress::Stored().level);
  EventPassController::RefreshBadge();
  auto* bar = FindInScenes<InGameEventPassController>();
  // Without a bar in the scene the tickets are already stored, and just the effect is left out.
  if (!bar) return;
  if (celebrate) bar->SpawnEarnEventPassEffect(from, amount);
  bar->CSetupData();
}

const std::vector<Item>& Rewards(Track track, int level) {
  return track == Track::Free ? LevelData(level).itemFree.items : LevelData(level).itemVip.items;
}

Status StatusOf(Track track, int level) { return static_cast<Status>(Prefs().GetInt(StatusKey(track, level))); }

void UnlockUpTo(int level) {
  // Level 5 unlocks levels 0 to 4. No level follows the last one, so it is unlocked by completion
  // instead.
  const int reached = level == kLastLevel && Progress::Stored().IsComplete() ? kLevelCount : level;
  // Just Locked statuses change, so repeated calls cannot make a claimed reward claimable again.
  // The paid track is unlocked without a gold pass too, so buying one late opens the rewards of
  // the levels already passed.
  for (int earlier = 0; earlier < reached; ++earlier)
    for (const Track track : {Track::Free, Track::Paid})
      if (StatusOf(track, earlier) == Status::Locked) SetStatus(track, earlier, Status::Claimable);
}

bool CanClaim(Track track, int level) {
  return StatusOf(track, level) == Status::Claimable && (track == Track::Free || HasGoldPass());
}

// Does not ask for the gold pass, so a caller that checks the paid track must do so itself.
bool AnyClaimable(Track track) {
  for (int level = 0; level < kLevelCount; ++level)
    if (StatusOf(track, level) == Status::Claimable) return true;
  return false;
}

bool Claim(Track track, int level) {
  if (!CanClaim(track, level)) return false;
  // Marked before paying, so that another claim of the same reward fails from here on. The save
  // comes last and covers both.
  SetStatus(track, level, Status::Claimed);
  const Payout payout{.entryEnergyRefreshes = true, .refreshesQueue = true};
  for (const Item& reward : Rewards(track, level))
    if (!reward.IsPerk()) PayReward({reward.typeReward, std::to_string(reward.number)}, payout);
  Store().SaveData(false);
  return true;
}

// An opening stamped after now is taken as now: the pass never runs longer than its time.
double SecondsLeft() {
  const Moment opened = Clock::BelievePref(Keys::EP_TIME_STAMP);
  // Falls below 0 once the time is up. With the default of 20 days and an opening 5 days ago, 15
  // days or 1,296,000 seconds are left.
  return EventPassDataController::Instance().GetTimeForLimitEvent() - SecondsBetween(opened, Clock::Now());
}

std::string TimeLeftText(double seconds) {
  const int whole = std::max(Utils::Saturated(seconds), 0);
  const int days = Utils::GetDays(whole);
  // For 90061 seconds the whole hours are 25, and the remainder after a day is 1, which gives "
  // 01d01h".
  const int hours = Utils::GetHours(whole) % kHoursPerDay;
  const int minutes = Utils::GetMinutes(whole);
  if (days > 0) return fmt::format(" {:02}d{:02}h", days, hours);
  if (hours > 0) return fmt::format(" {:02}h{:02}m", hours, minutes);
  return fmt::format(" {:02}m{:02}s", minutes, Utils::GetSeconds(whole));
}

// The clock is read at every tick, since no frame runs while the game is in the background.
Routine CountTimeLeft(std::function<void(const std::string&)> show, Action onEnd) {
  for (double left = SecondsLeft(); left > 0; left = SecondsLeft()) {
    // One second is taken off so that the last tick reads zero: with 60 seconds left it shows "
    // 00m59s". When no time is left at the outset, show is not called and onEnd runs directly.
    show(TimeLeftText(left - 1));
    co_await RealSeconds(1);
  }
  if (onEnd) onEnd();
}

}  // namespace tavora::event_pass
