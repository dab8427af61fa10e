/*
 * Answers the login, analytics, player and app requests, and joins their route lists with those of
 * mail, rankings and ads into one table. A login creates the player's record under the device id
 * and opens a token. Handlers on logged-in routes then work on `call.player`, which is null on
 * open ones, so a handler that uses it must be listed as `LoggedIn`. The seed is only read; what a
 * handler changes is the player's record. Bad input is refused by throwing, and the counting
 * handlers remember ids so that a repeated request adds nothing.
 */
#include "backend/routes.h"

#include "engine/core/strings.h"
#include "sdk/wire/login_models.h"
#include "sdk/wire/message_pack.h"
#include "sdk/wire/ticks.h"

namespace tavora::backend {
namespace {

Reply GetConfig(Call& call) { return JsonReply(call.seed.config); }

Reply LogIn(Call& call) {
  const vek::LoginInfo info = vek::UnpackMessage<vek::LoginInfo>(call.request.body).value();
  // Checked before the lookup, so that a login without a usable device id never reaches the map of
  // players.
  if (!info.IsValid()) throw std::runtime_error("the login names no application, device or version");
  // A device that is known keeps its record untouched, and `isNew` is true only for the login that
  // creates one.
  const auto [entry, isNew] = call.state.players.try_emplace(info.deviceId);
  // The size already includes the new entry, so the first player is "player-1". The numbers stay
  // distinct as long as entries are not taken out of the map.
  if (isNew) entry->second.userId = fmt::format("player-{}", call.state.players.size());
  const SessionSeed& session = call.seed.session;
  const vek::LoginResponse response{.accessToken = call.sessions.Open(info.deviceId),
                                    .utcTime = vek::ToTicks(call.utcNow),
                                    .userId = entry->second.userId,
                                    .logBatchSize = session.logBatchSize,
                                    .delayTimeSendScore = session.delayTimeSendScore,
                                    .delaySendTimePlay = session.delaySendTimePlay,
                                    .isTest = Holds(call.seed.testerDevices, info.deviceId),
                                    .isNew = isNew,
                                    .allowTracking = session.allowTracking};
  return {.body = vek::PackMessage(response), .contentType = vek::kMessagePackContentType};
}

Reply GetTime(Call& call) { return TextReply(std::to_string(vek::ToTicks(call.utcNow))); }

/// A client sends a batch again when its reply was lost, and a batch holds few events, so the last few thousand
/// ids are all that could come again.
constexpr size_t kRememberedEventIds = 2000;

/// An event or a session time without an id, from an older client, always counts.
bool IsNewEvent(Player& player, const std::string& eventId) {
  if (eventId.empty()) return true;
  std::vector<std::string>& recent = player.recentEventIds;
  if (Holds(recent, eventId)) return false;
  // Drops the older half at once instead of one id per call: at 2000 ids the first 1000 go, the
  // new one makes 1001, and the next trim is 999 ids away.
  if (recent.size() >= kRememberedEventIds) recent.erase(recent.begin(), recent.begin() + recent.size() / 2);
  recent.push_back(eventId);
  return true;
}

Reply CountEvents(Call& call) {
  const vek::EventBatch batch = vek::UnpackMessage<vek::EventBatch>(call.request.body).value();
  // Each id is noted as soon as it is counted, so an event that stands twice in the same batch
  // also counts once.
  for (const vek::EventItem& event : batch)
    if (IsNewEvent(*call.player, event.eventId)) ++call.player->events[event.eventName];
  return Acknowledged();
}

// A client keeps a session time until it is answered, so one whose answer was lost comes again with its id.
Reply AddSessionTime(Call& call) {
  const unsigned seconds = ParseNumber<unsigned>(call.request.Query("duration")).value();
  // Report ids share one list with event ids, so the two kinds must not coincide, or the later one
  // would be taken for a repeat.
  if (IsNewEvent(*call.player, call.request.Query("reportId"))) call.player->secondsPlayed += seconds;
  return Acknowledged();
}

Reply SetProperties(Call& call) {
  // Merges into what is stored: with a=1 and b=2 kept, a body of b=3 leaves a at 1. Names that the
  // body leaves out are not removed.
  for (const auto& [name, value] : json::Parse<std::map<std::string, json::Tree>>(call.request.body))
    call.player->properties[name] = value;
  return Acknowledged();
}

Reply GetProperties(Call& call) {
  // A copy, because the filter below erases entries that must stay in the player's record.
  auto properties = call.player->properties;
  if (const std::string fields = call.request.Query("fields"); !fields.empty())
    std::erase_if(properties, [names = Split(fields, ',')](const auto& entry) { return !Holds(names, entry.first); });
  return JsonReply(std::map<std::string, decltype(properties)>{{"data", properties}});
}

Reply GetInviteCount(Call& call) { return TextReply(std::to_string(call.player->inviteCount)); }

// Compared as lists of numbers, 1.10 is above 1.9, which a comparison of text would get wrong. A
// part that is no number counts as 0.
std::vector<int> VersionNumbers(const std::string& version) {
  std::vector<int> numbers;
  for (const std::string& part : Split(version, '.')) numbers.push_back(ParseNumber<int>(part).value_or(0));
  return numbers;
}

Reply GetUpdate(Call& call) {
  const auto installed = json::Parse<vek::GetUpdateAppRequest>(call.request.body);
  const auto& update = call.seed.update;
  // The lists compare part by part, and an equal or newer installed version gets the default reply
  // without an update in it.
  return update && VersionNumbers(update->version) > VersionNumbers(installed.version) ? JsonReply(*update) : Reply{};
}

Reply KeepTesterReport(Call& call) {
  call.player->testerReport = json::ParseTree(call.request.body);
  return Acknowledged();
}

// A refusal leaves with status 200 like a success, so the client has to tell them apart by the
// result and reason in the body.
Reply RefuseGiftCode(int reason, std::string message) {
  return JsonReply(
      vek::GiftCodeResult{vek::GiftCodeResult::kRefused, {.message = std::move(message), .reason = reason}});
}

Reply RedeemGiftCode(Call& call) {
  std::string code(Trim(call.arguments[0]));
  // The seed's keys are in capitals, so " abc1 " must become "ABC1" to be found. The `unsigned
  // char` matters, since `toupper` is undefined for negative values.
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
  const auto pack = call.seed.giftCodes.find(code);
  if (pack == call.seed.giftCodes.end())
    return RefuseGiftCode(vek::GiftCodeResult::kUnknownCode, "This gift code does not exist");
  const std::string attempt = call.request.Query("attempt");
  if (Holds(call.player->redeemedCodes, code)) {
    // The attempt that spent the code asks again when the game ended before it could keep the gift.
    const auto spent = call.player->codeAttempts.find(code);
    // If attempt "a1" spent the code, "a1" gets the gift again while "a2" or no attempt at all is
    // refused.
    if (attempt.empty() || spent == call.player->codeAttempts.end() || spent->second != attempt)
      return RefuseGiftCode(vek::GiftCodeResult::kUsedCode, "You have already used this gift code");
  } else {
    call.player->redeemedCodes.push_back(code);
    // A code spent without an attempt stays out of this map, so no later request can claim it
    // again.
    if (!attempt.empty()) call.player->codeAttempts[code] = attempt;
  }
  return JsonReply(vek::GiftCodeResult{.result = {.gift = json::DumpTree(pack->second), .message = ""}});
}

}  // namespace

Routes SessionRoutes() {
  return {{"GET", "/api/config", Access::Open, GetConfig},
          {"POST", "/api/auth/sdk/login", Access::Open, LogIn},
          {"POST", "/api/auth/login", Access::Open, LogIn},
          {"GET", "/api/time/utctime", Access::LoggedIn, GetTime}};
}

Routes AnalyticsRoutes() {
  return {{"POST", "/api/analytic/log/event/batch", Access::LoggedIn, CountEvents},
          {"POST", "/api/analytic/log/eventbatch", Access::LoggedIn, CountEvents},
          {"GET", "/api/analytic/log/sessiontime", Access::LoggedIn, AddSessionTime}};
}

Routes UserRoutes() {
  return {{"POST", "/api/user/set", Access::LoggedIn, SetProperties},
          {"GET", "/api/user/properties", Access::LoggedIn, GetProperties},
          {"GET", "/api/user/inviteCount", Access::LoggedIn, GetInviteCount}};
}

Routes AppRoutes() {
  return {{"POST", "/api/app/getUpdate", Access::Open, GetUpdate},
          {"POST", "/api/tester/check/appinfo", Access::LoggedIn, KeepTesterReport},
          {"GET", "/api/giftcode/sdk/check/{}", Access::LoggedIn, RedeemGiftCode}};
}

Routes AllRoutes() {
  Routes all;
  for (const Routes& routes :
       {SessionRoutes(), AnalyticsRoutes(), UserRoutes(), AppRoutes(), MailRoutes(), RankingRoutes(), AdsRoutes()})
    all.insert(all.end(), routes.begin(), routes.end());
  return all;
}

}  // namespace tavora::backend
