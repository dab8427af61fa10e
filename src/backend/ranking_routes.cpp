// The endpoints of ranking events, seasons and leaderboards. Every board keeps a player's best score.
#include "backend/routes.h"
#include "engine/core/strings.h"

namespace tavora::backend {
namespace {

using Events = std::vector<EventSeed>;
/// The best first.
using Board = std::vector<Rival>;

// An ended round can be claimed for seven days. `RoundOf` drops it after that, and `Running` tells
// the client the end of the same span, so both must use this value.
constexpr int kClaimSeconds = 7 * kSecondsPerDay;

std::int64_t Now(const Call& call) { return static_cast<std::int64_t>(call.utcNow.seconds); }

// A property that is not text gives the fallback. The bar separates the fields of a row, so "A|B"
// becomes "A B".
std::string TextProperty(const Player& player, const std::string& name, const std::string& fallback) {
  const auto found = player.properties.find(name);
  if (found == player.properties.end() || !found->second.is_string()) return fallback;
  return ReplaceAll(found->second.get<std::string>(), "|", " ");
}

/// Of an event; with no id, the all-time board.
Board BoardOf(const Call& call, const std::string& eventId = "") {
  const RankingSeed& seed = call.seed.rankings;
  Board board = seed.rivals;
  for (const auto& [device, player] : call.state.players) {
    // Without an id this is the player's best score; with one, only a stored round gives a score.
    // A player without the score asked for is left off the board.
    std::optional<std::int64_t> score = eventId.empty() ? player.bestScore : std::nullopt;
    if (player.rounds.contains(eventId)) score = player.rounds.at(eventId).score;
    if (score)
      board.push_back(
          {seed.countryCode, seed.country, player.userId, TextProperty(player, "name", player.userId), *score});
  }
  // Stable, so equal scores keep the order of insertion: the seed's rivals come before a player
  // with the same score.
  std::ranges::stable_sort(board, std::greater{}, &Rival::score);
  return board;
}

/// From 1; 0 when the player is not on the board.
int RankOn(const Board& board, const Player& player) {
  const auto own = std::ranges::find(board, player.userId, &Rival::userId);
  return own == board.end() ? 0 : static_cast<int>(own - board.begin()) + 1;
}

enum class RowForm { Event, Leaderboard };

// Fields are split by bars, with an empty one before the score. User "u1" called "Ann" with 50
// points gives "u1|Ann||50" in the Event form, or "u1|Ann||50|0" if she is the asking player; the
// Leaderboard form puts country code and country in front.
std::vector<std::string> RowsOf(const Call& call, const Board& board, RowForm form) {
  std::vector<std::string> rows;
  for (const Rival& entry : board) {
    // The board is sorted, so the cut keeps the best. Ranks are taken from the uncut board, so a
    // player may have a rank and no row.
    if (std::ssize(rows) >= call.seed.rankings.limit) break;
    const std::string place = form == RowForm::Event ? "" : fmt::format("{}|{}|", entry.countryCode, entry.country);
    const char* ownMark = entry.userId == call.player->userId ? "|0" : "";
    rows.push_back(fmt::format("{}{}|{}||{}{}", place, entry.userId, entry.userName, entry.score, ownMark));
  }
  return rows;
}

Reply LeaderboardReply(const Call& call, const Board& board) {
  const Player& player = *call.player;
  const int rank = RankOn(board, player);
  // The score is read from the board, so it fits whichever board was passed in. The check for rank
  // 0 keeps the index from going below the first entry.
  return JsonReply(vek::LeaderboardInfoRaw{{.username = TextProperty(player, "name", player.userId),
                                            .avatar = TextProperty(player, "avatar", ""),
                                            .score = rank > 0 ? board[rank - 1].score : 0,
                                            .rank = rank,
                                            .limit = call.seed.rankings.limit},
                                           RowsOf(call, board, RowForm::Leaderboard)});
}

bool AsksForTimeline(const Call& call) {
  return ParseNumber<int>(call.request.Query("rankingType")) == static_cast<int>(vek::RankingType::Timeline);
}

const Events& AskedEvents(const Call& call) {
  return AsksForTimeline(call) ? call.seed.rankings.timelineEvents : call.seed.rankings.progressEvents;
}

const EventSeed* Find(const Events& events, const std::string& id) {
  const auto found = std::ranges::find_if(events, [&](const EventSeed& seed) { return seed.event.id == id; });
  return found == events.end() ? nullptr : &*found;
}

/// The player's round, or the one that would begin now. A round that was left unclaimed for too long is forgotten.
Round RoundOf(const Call& call, const EventSeed& seed) {
  // Nothing is stored here. For an event of 3600 seconds asked about at time 1000, a player
  // without a round gets the end 4600, and that end moves with the clock until `KeepScore` stores
  // a round.
  const auto found = call.player->rounds.find(seed.event.id);
  if (found != call.player->rounds.end() && Now(call) < found->second.endTime + kClaimSeconds) return found->second;
  return {.endTime = Now(call) + seed.seconds};
}

// With a positive event length, a round that would begin now ends in the future, so only a stored
// one can have ended. Once that is claimed or forgotten, the event counts as running again.
bool HasEnded(const Call& call, const EventSeed& seed) { return RoundOf(call, seed).endTime <= Now(call); }

std::vector<vek::EventRawData> Running(const Call& call, const Events& events, auto isOffered) {
  std::vector<vek::EventRawData> running;
  for (const EventSeed& seed : events) {
    if (HasEnded(call, seed) || !isOffered(seed)) continue;
    vek::EventRawData& event = running.emplace_back(seed.event);
    event.endTime = RoundOf(call, seed).endTime;
    event.endClaimTime = event.endTime + kClaimSeconds;
  }
  return running;
}

/// False when no such event is running.
bool KeepScore(Call& call, const Events& events, const std::string& eventId, std::int64_t score) {
  const EventSeed* seed = Find(events, eventId);
  if (!seed || HasEnded(call, *seed)) return false;
  const Round round = RoundOf(call, *seed);
  // The first score stores the round and so fixes its end; later ones keep that end and can only
  // raise the score, as 50 followed by 30 stays 50. Events and seasons share this map, so their
  // ids must differ.
  call.player->rounds[eventId] = {std::max(round.score, score), round.endTime};
  return true;
}

std::string RewardFor(const vek::EventRawData& event, int rank) {
  // Both ends of a band count: with bands 1 to 1 and 2 to 3, rank 3 gets the second reward. The
  // first fitting band wins.
  for (const vek::RewardTopData& band : vek::EventData(event).rewards)
    if (rank >= band.fromTop && rank <= band.toTop) return band.reward;
  return "";
}

Reply GetEvents(Call& call) {
  // The form of the reply depends on the kind: a timeline request gets a list, the other a single
  // event, or an empty body when none is running for the trigger point.
  if (AsksForTimeline(call)) {
    const double rating = ParseNumber<double>(call.request.Query("ratingPoint")).value();
    return JsonReply(
        Running(call, AskedEvents(call), [=](const EventSeed& seed) { return rating >= seed.lowestRating; }));
  }
  const auto running = Running(call, AskedEvents(call), [&](const EventSeed& seed) {
    return seed.event.triggerPoint == call.request.Query("triggerPoint");
  });
  return running.empty() ? Reply{} : JsonReply(running.front());
}

Reply UpdateEventScore(Call& call) {
  const auto update = json::Parse<vek::EventScoreUpdateData>(call.request.body);
  return KeepScore(call, AskedEvents(call), update.eventId, update.score) ? Acknowledged() : Refused();
}

Reply UpdateScoreAndListRows(Call& call) {
  const std::string& eventId = call.arguments[0];
  if (!Find(AskedEvents(call), eventId)) return ErrorReply(404, "No such event");
  // The result is not looked at: when the round has ended, the score stays as it was and the rows
  // are still sent.
  KeepScore(call, AskedEvents(call), eventId, ParseNumber<int>(call.request.Query("score")).value());
  return JsonReply(RowsOf(call, BoardOf(call, eventId), RowForm::Event));
}

Reply GetFinishedEvents(Call& call) {
  std::vector<vek::EventFinishedRawData> finished;
  for (const EventSeed& seed : AskedEvents(call)) {
    if (!HasEnded(call, seed)) continue;
    const Board board = BoardOf(call, seed.event.id);
    const int rank = RankOn(board, *call.player);
    finished.push_back(
        {seed.event.id, rank, RewardFor(seed.event, rank), seed.event.milestones, RowsOf(call, board, RowForm::Event)});
  }
  return JsonReply(finished);
}

Reply Claim(Call& call) {
  const EventSeed* seed = Find(AskedEvents(call), call.arguments[0]);
  // `HasEnded` comes before `erase`, so a running round is not lost. A second claim is refused,
  // because no ended round is left.
  return seed && HasEnded(call, *seed) && call.player->rounds.erase(seed->event.id) ? Acknowledged() : Refused();
}

Reply GetSeasons(Call& call) {
  return JsonReply(Running(call, call.seed.rankings.seasons, [](const EventSeed&) { return true; }));
}

Reply GetSeasonBoard(Call& call) {
  const EventSeed* season = Find(call.seed.rankings.seasons, call.request.Query("eventId"));
  return season ? LeaderboardReply(call, BoardOf(call, season->event.id)) : ErrorReply(404, "No such event");
}

Reply UpdateSeasonScore(Call& call) {
  const auto update = json::Parse<vek::LeaderboardSeasonUpdateScoreRequest>(call.request.body);
  return KeepScore(call, call.seed.rankings.seasons, update.eventId, update.score) ? Acknowledged() : Refused();
}

Reply GetGlobalBoard(Call& call) { return LeaderboardReply(call, BoardOf(call)); }

Reply GetCountryBoard(Call& call) {
  Board board = BoardOf(call);
  // `BoardOf` gives players the seed's own country, so only rivals are removed. Ranks are counted
  // on what is left: a player fourth behind two foreign rivals and a local one becomes second.
  std::erase_if(board, [&](const Rival& entry) { return entry.countryCode != call.seed.rankings.countryCode; });
  return LeaderboardReply(call, board);
}

Reply UpdateBestScore(Call& call) {
  const std::int64_t score = json::Parse<vek::LeaderboardUpdateScoreRequest>(call.request.body).score;
  // The first score stands in for the missing best one, so a first score of -5 is kept, where a
  // default of 0 would hide it.
  call.player->bestScore = std::max(score, call.player->bestScore.value_or(score));
  return Acknowledged();
}

}  // namespace

Routes RankingRoutes() {
  return {{"GET", "/api/sdk/ranking/events", Access::LoggedIn, GetEvents},
          {"POST", "/api/sdk/ranking/updatescore", Access::LoggedIn, UpdateEventScore},
          {"POST", "/api/sdk/ranking/leaderboard/{}", Access::LoggedIn, UpdateScoreAndListRows},
          {"GET", "/api/sdk/ranking/finishes", Access::LoggedIn, GetFinishedEvents},
          {"GET", "/api/sdk/ranking/claim/{}", Access::LoggedIn, Claim},
          {"GET", "/api/leaderboardseason/events", Access::LoggedIn, GetSeasons},
          {"GET", "/api/leaderboardseason/leaderboard", Access::LoggedIn, GetSeasonBoard},
          {"POST", "/api/leaderboardseason/update", Access::LoggedIn, UpdateSeasonScore},
          {"GET", "/api/leaderboard/global", Access::LoggedIn, GetGlobalBoard},
          {"GET", "/api/leaderboard/country", Access::LoggedIn, GetCountryBoard},
          {"POST", "/api/leaderboard/update", Access::LoggedIn, UpdateBestScore}};
}

}  // namespace tavora::backend
