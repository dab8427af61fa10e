#include "sdk/events/rankings.h"

#include "sdk/wire/json_helper.h"

namespace tavora::vek {
namespace {

bool IsExactlyOne(const std::string& text) { return text == "1"; }

/// Reads a bare array of `Raw`, and hands on a `Typed` for each.
template <class Raw, class Typed>
TextCallback ListOf(Callback<std::vector<Typed>> onComplete) {
  return [onComplete = std::move(onComplete)](const std::string& text) {
    const std::vector<Raw> raw = JsonHelper::ArrayFromJson<Raw>(text);
    if (onComplete) onComplete(std::vector<Typed>(raw.begin(), raw.end()));
  };
}

void GetEvents(std::string url, Callback<std::vector<EventData>> onComplete, ErrorCallback errorCallback) {
  SendGet(std::move(url), ListOf<EventRawData>(std::move(onComplete)), std::move(errorCallback));
}

void GetBoard(std::string url, Callback<LeaderboardInfo> onComplete, ErrorCallback errorCallback) {
  const auto onReply = [onComplete = std::move(onComplete)](const std::string& text) {
    const LeaderboardInfo board(ParseIgnoringCase<LeaderboardInfoRaw>(text));
    if (onComplete) onComplete(board);
  };
  SendGet(std::move(url), onReply, std::move(errorCallback));
}

void PostScore(std::string url, const auto& body, Action onComplete, const ErrorCallback& errorCallback) {
  SendPost(std::move(url), body, Acknowledgement(IsExactlyOne, std::move(onComplete), errorCallback), errorCallback);
}

}  // namespace

template <RankingType type>
void RankingEvents<type>::GetFinishEvents(Callback<std::vector<EventFinishedData>> onComplete,
                                          ErrorCallback errorCallback) {
  SendGet(GameUrl("/api/sdk/ranking/finishes?rankingType={0}", static_cast<int>(type)),
          ListOf<EventFinishedRawData>(std::move(onComplete)), std::move(errorCallback));
}

template <RankingType type>
void RankingEvents<type>::ClaimReward(const std::string& eventId, Action onSuccess, ErrorCallback errorCallback) {
  SendGet(GameUrl("/api/sdk/ranking/claim/{0}?rankingType={1}", eventId, static_cast<int>(type)),
          Acknowledgement(IsExactlyOne, std::move(onSuccess), errorCallback), errorCallback);
}

template struct RankingEvents<RankingType::Timeline>;
template struct RankingEvents<RankingType::Progress>;

void VekEventProgress::GetEventData(const std::string& triggerPoint, Callback<EventData> onEventExist,
                                    ErrorCallback errorCallback) {
  const auto onReply = [onEventExist = std::move(onEventExist)](const std::optional<EventRawData>& raw) {
    if (raw && onEventExist) onEventExist(EventData(*raw));
  };
  SendGet<EventRawData>(GameUrl("/api/sdk/ranking/events?rankingType=2&triggerPoint={0}", triggerPoint), onReply,
                        std::move(errorCallback));
}

void VekEventProgress::UpdateScore(const std::string& eventId, int score) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core || !core->IsAllowSendScore()) return;
  SendPost(GameUrl("/api/sdk/ranking/updatescore?rankingType=2"), EventScoreUpdateData{eventId, score}, nullptr,
           nullptr);
  core->ResetTimeSendScore();
}

void VekEventTimeline::GetActiveEventsData(double ratingPoint, Callback<std::vector<EventData>> onComplete,
                                           ErrorCallback errorCallback) {
  GetEvents(GameUrl("/api/sdk/ranking/events?rankingType=1&ratingPoint={0}", ratingPoint), std::move(onComplete),
            std::move(errorCallback));
}

void VekEventTimeline::UpdateScoreAndGetLeaderBoard(const std::string& eventId, int score,
                                                    Callback<std::vector<UserData>> onComplete,
                                                    ErrorCallback errorCallback) {
  VekCoreBase* core = VekCoreBase::GetInstance();
  if (!core) return;
  core->Send(RequestInfo(GameUrl("/api/sdk/ranking/leaderboard/{0}?score={1}&rankingType=1", eventId, score), "POST"),
             ListOf<std::string>(std::move(onComplete)), std::move(errorCallback));
}

void VekLeaderboadSeason::GetActiveEventsData(Callback<std::vector<EventData>> onComplete,
                                              ErrorCallback errorCallback) {
  GetEvents(GameUrl("/api/leaderboardseason/events"), std::move(onComplete), std::move(errorCallback));
}

void VekLeaderboadSeason::GetLeaderBoard(const std::string& eventId, Callback<LeaderboardInfo> onComplete,
                                         ErrorCallback errorCallback) {
  GetBoard(GameUrl("/api/leaderboardseason/leaderboard?eventId={0}", eventId), std::move(onComplete),
           std::move(errorCallback));
}

void VekLeaderboadSeason::UpdateScore(const std::string& eventId, std::int64_t score, Action onComplete,
                                      ErrorCallback errorCallback) {
  PostScore(GameUrl("/api/leaderboardseason/update"), LeaderboardSeasonUpdateScoreRequest{eventId, score},
            std::move(onComplete), errorCallback);
}

void VekLeaderboard::GetLeaderBoardGlobal(Callback<LeaderboardInfo> onComplete, ErrorCallback errorCallback) {
  GetBoard(GameUrl("/api/leaderboard/global"), std::move(onComplete), std::move(errorCallback));
}

void VekLeaderboard::GetLeaderBoardInCountry(Callback<LeaderboardInfo> onComplete, ErrorCallback errorCallback) {
  GetBoard(GameUrl("/api/leaderboard/country"), std::move(onComplete), std::move(errorCallback));
}

void VekLeaderboard::UpdateScore(std::int64_t score, Action onComplete, ErrorCallback errorCallback) {
  PostScore(GameUrl("/api/leaderboard/update"), LeaderboardUpdateScoreRequest{score}, std::move(onComplete),
            errorCallback);
}

}  // namespace tavora::vek
