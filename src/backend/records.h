// What the back-end answers from: the seed, which is written by hand, and the state, which it keeps itself.
#pragma once

#include <nlohmann/json.hpp>

#include "sdk/ads/vek_ads.h"
#include "sdk/wire/app_models.h"
#include "sdk/wire/config_response.h"
#include "sdk/wire/mail_models.h"
#include "sdk/wire/ranking_models.h"

namespace tavora::backend {

/// What every login reply carries.
struct SessionSeed {
  int logBatchSize = 0;
  int delayTimeSendScore = 0;
  int delaySendTimePlay = 0;
  bool allowTracking = true;
  JSON_FIELDS(logBatchSize, delayTimeSendScore, delaySendTimePlay, allowTracking)
};

struct MailText {
  std::string title, body;
  JSON_FIELDS(title, body)
};

struct MailSeed {
  vek::MailBoxItem mail;
  /// The mail arrives when the player reports this point; with none, it is there from the start.
  std::string triggerPoint;
  /// By language code.
  std::map<std::string, MailText> translations;
  JSON_FIELDS(mail, triggerPoint, translations)
};

/// A made-up player, so that no board is empty.
struct Rival {
  std::string countryCode, country, userId, userName;
  std::int64_t score = 0;
  JSON_FIELDS(countryCode, country, userId, userName, score)
};

struct EventSeed {
  vek::EventRawData event;
  /// Each player's round begins with their first score and lasts this long. A claim makes room for the next.
  int seconds = 0;
  /// Of a timeline event.
  double lowestRating = 0;
  JSON_FIELDS(event, seconds, lowestRating)
};

struct RankingSeed {
  /// Where every real player counts as living.
  std::string countryCode, country;
  /// Rows on a board.
  int limit = 10;
  std::vector<Rival> rivals;
  std::vector<EventSeed> timelineEvents, progressEvents, seasons;
  JSON_FIELDS(countryCode, country, limit, rivals, timelineEvents, progressEvents, seasons)
};

struct AdsSeed {
  vek::VekAds::AdsConfig config;
  vek::AdSourceType source = vek::AdSourceType::InHouse;
  /// A creative without a `url` is a file of the assets' folder "creatives".
  std::vector<vek::Campaign> campaigns;
  JSON_FIELDS(config, source, campaigns)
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
  std::vector<MailSeed> mails;
  RankingSeed rankings;
  AdsSeed ads;
  JSON_FIELDS(config, session, testerDevices, update, giftCodes, mails, rankings, ads)
};

struct Mailbox {
  std::vector<std::string> triggerPoints, read;
  /// By mail id.
  std::map<std::string, std::string> inputs;
  JSON_FIELDS(triggerPoints, read, inputs)
};

/// A player's part in one event.
struct Round {
  std::int64_t score = 0;
  /// Unix seconds.
  std::int64_t endTime = 0;
  JSON_FIELDS(score, endTime)
};

/// By the kind of creative.
struct AdCounts {
  std::map<std::string, int> loads, shows, clicks;
  JSON_FIELDS(loads, shows, clicks)
};

struct Player {
  std::string userId;
  std::map<std::string, json::Tree> properties;
  std::vector<std::string> redeemedCodes;
  /// The attempt that spent each code, which may ask again.
  std::map<std::string, std::string> codeAttempts;
  int inviteCount = 0;
  std::int64_t secondsPlayed = 0;
  /// How many of each name have arrived.
  std::map<std::string, std::int64_t> events;
  /// The ids of the latest events, oldest first: one that arrives again is not counted again.
  std::vector<std::string> recentEventIds;
  json::Tree testerReport;
  Mailbox mailbox;
  std::optional<std::int64_t> bestScore;
  /// By event id.
  std::map<std::string, Round> rounds;
  AdCounts ads;
  JSON_FIELDS(userId, properties, redeemedCodes, codeAttempts, inviteCount, secondsPlayed, events, recentEventIds,
              testerReport, mailbox, bestScore, rounds, ads)
};

struct State {
  /// By device id.
  std::map<std::string, Player> players;
  JSON_FIELDS(players)
};

}  // namespace tavora::backend
