// The records of ranking events and leaderboards: raw as they travel, and typed once their row texts are split.
#pragma once

#include "engine/io/json.h"

namespace tavora::vek {

enum class RankingType { Timeline = 1, Progress };

struct EventScoreUpdateData {
  std::string eventId;
  int score = 0;
  JSON_FIELDS(eventId, score)
};

struct LeaderboardSeasonUpdateScoreRequest {
  std::string eventId;
  std::int64_t score = 0;
  JSON_FIELDS(eventId, score)
};

struct LeaderboardUpdateScoreRequest {
  std::int64_t score = 0;
  JSON_FIELDS(score)
};

struct RewardTopRawData {
  /// The first and the last rank of the band: "4|10".
  std::string topRange;
  std::string reward;
  JSON_FIELDS(topRange, reward)
};

struct RewardTopData {
  RewardTopData() = default;
  explicit RewardTopData(const RewardTopRawData& raw);

  int fromTop = 0;
  int toTop = 0;
  std::string reward;
  JSON_FIELDS(fromTop, toTop, reward)
};

/// What an event's raw and typed records share. Only progress events have a `triggerPoint`, and seasons have no
/// `milestones`.
struct EventFacts {
  std::string id, scoreType, triggerPoint;
  int eventType = 0;
  std::int64_t endTime = 0;
  std::int64_t endClaimTime = 0;
  std::string milestones;
};

struct EventRawData : EventFacts {
  std::vector<RewardTopRawData> rewards;
  JSON_FIELDS(id, scoreType, triggerPoint, eventType, endTime, endClaimTime, milestones, rewards)
};

struct EventData : EventFacts {
  EventData() = default;
  explicit EventData(const EventRawData& raw) : EventFacts(raw), rewards(raw.rewards.begin(), raw.rewards.end()) {}

  std::vector<RewardTopData> rewards;
  JSON_FIELDS(id, scoreType, triggerPoint, eventType, endTime, endClaimTime, milestones, rewards)
};

/// A ranked player.
struct UserData {
  UserData() = default;
  /// Reads "userId|userName|avatar|score"; any fifth part marks the player's own row.
  explicit UserData(const std::string& row);

  std::string userId, userName, avatar;
  int score = 0;
  bool isSelf = false;
  JSON_FIELDS(userId, userName, avatar, score, isSelf)
};

struct EventFinishedRawData {
  std::string id;
  int top = 0;
  std::string reward, milestones;
  std::vector<std::string> topPlayerRawDatas;
  JSON_FIELDS(id, top, reward, milestones, topPlayerRawDatas)
};

struct EventFinishedData {
  explicit EventFinishedData(const EventFinishedRawData& raw);

  std::string id;
  int top = 0;
  std::string reward, milestones;
  std::vector<UserData> topPlayerDatas;
  JSON_FIELDS(id, top, reward, milestones, topPlayerDatas)
};

struct LeaderboardItem {
  /// Reads "countryCode|country|userId|userName|avatar|score"; a seventh part "0" marks the player's own row.
  explicit LeaderboardItem(const std::string& row);

  std::string countryCode, country, userId, userName, avatar;
  std::int64_t score = 0;
  bool isSelf = false;
};

/// The player's own place on a leaderboard.
struct LeaderboardStanding {
  std::string username, avatar;
  std::int64_t score = 0;
  int rank = 0;
  int limit = 0;
};

/// Read with `ParseIgnoringCase`.
struct LeaderboardInfoRaw : LeaderboardStanding {
  std::vector<std::string> leaderboard;
  JSON_FIELDS(username, avatar, score, rank, limit, leaderboard)
};

struct LeaderboardInfo : LeaderboardStanding {
  LeaderboardInfo() = default;
  explicit LeaderboardInfo(const LeaderboardInfoRaw& raw)
      : LeaderboardStanding(raw), leaderboard(raw.leaderboard.begin(), raw.leaderboard.end()) {}

  std::vector<LeaderboardItem> leaderboard;
};

}  // namespace tavora::vek
