// What the back-end answers from: the seed, which is written by hand, and the state, which it keeps itself.
#pragma once

#include <nlohmann/json.hpp>

#include "sdk/wire/app_models.h"
#include "sdk/wire/config_response.h"

namespace tavora::backend {

/// What every login reply carries.
struct SessionSeed {
  int logBatchSize = 0;
  int delayTimeSendScore = 0;
  int delaySendTimePlay = 0;
  bool allowTracking = true;
  JSON_FIELDS(logBatchSize, delayTimeSendScore, delaySendTimePlay, allowTracking)
};

/// The file "backend.json" of the assets.
struct Seed {
  vek::ConfigResponse config;
  SessionSeed session;
  std::vector<std::string> testerDevices;
  /// Offered to every older version.
  std::optional<vek::UpdateInfo> update;
  /// From a code in capitals to the pack that it gives, once to each player.
  std::map<std::string, json::Tree> giftCodes;
  JSON_FIELDS(config, session, testerDevices, update, giftCodes)
};

struct Player {
  std::string userId;
  std::map<std::string, json::Tree> properties;
  std::vector<std::string> redeemedCodes;
  int inviteCount = 0;
  std::int64_t secondsPlayed = 0;
  /// How many of each name have arrived.
  std::map<std::string, std::int64_t> events;
  json::Tree testerReport;
  JSON_FIELDS(userId, properties, redeemedCodes, inviteCount, secondsPlayed, events, testerReport)
};

struct State {
  /// By device id.
  std::map<std::string, Player> players;
  JSON_FIELDS(players)
};

}  // namespace tavora::backend
