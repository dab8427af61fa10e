// Ranking events and leaderboards. Every call needs the login, and any callback may be missing. The back-end's refusal
// of a claim or a score is error 200 with no text; a list or leaderboard that cannot be read is error 500.
#pragma once

#include "sdk/core/facade.h"
#include "sdk/wire/ranking_models.h"

namespace tavora::vek {

/// What the two kinds of ranking event do alike.
template <RankingType type>
struct RankingEvents {
  using EventData = vek::EventData;
  using EventFinishedData = vek::EventFinishedData;

  static void GetFinishEvents(Callback<std::vector<EventFinishedData>> onComplete,
                              ErrorCallback errorCallback = nullptr);
  static void ClaimReward(const std::string& eventId, Action onSuccess, ErrorCallback errorCallback = nullptr);
};

/// Events that open at a trigger point of the game.
struct VekEventProgress : RankingEvents<RankingType::Progress> {
  /// Calls nothing when no event is running there.
  static void GetEventData(const std::string& triggerPoint, Callback<EventData> onEventExist,
                           ErrorCallback errorCallback = nullptr);
  /// Dropped when it comes sooner than `Constants::DelayTimeSendScore` after the last one.
  static void UpdateScore(const std::string& eventId, int score);
};

/// Events among players of a similar rating.
struct VekEventTimeline : RankingEvents<RankingType::Timeline> {
  static void GetActiveEventsData(double ratingPoint, Callback<std::vector<EventData>> onComplete,
                                  ErrorCallback errorCallback = nullptr);
  static void UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                           Callback<std::vector<UserData>> onComplete,
                                           ErrorCallback errorCallback = nullptr);
};

struct VekLeaderboadSeason {
  using EventData = vek::EventData;

  static void GetActiveEventsData(Callback<std::vector<EventData>> onComplete, ErrorCallback errorCallback = nullptr);
  static void GetLeaderBoard(const std::string& eventId, Callback<LeaderboardInfo> onComplete,
                             ErrorCallback errorCallback = nullptr);
  static void UpdateScore(const std::string& eventId, std::int64_t score, Action onComplete,
                          ErrorCallback errorCallback = nullptr);
};

struct VekLeaderboard {
  static void GetLeaderBoardGlobal(Callback<LeaderboardInfo> onComplete, ErrorCallback errorCallback = nullptr);
  static void GetLeaderBoardInCountry(Callback<LeaderboardInfo> onComplete, ErrorCallback errorCallback = nullptr);
  static void UpdateScore(std::int64_t score, Action onComplete, ErrorCallback errorCallback = nullptr);
};

}  // namespace tavora::vek
