// The configuration fetch and the login.
#include <limits>
#include <optional>

#include "sdk/core/constants.h"
#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"
#include "sdk/wire/ticks.h"

namespace tavora::vek {
namespace {

constexpr double kNetworkCheckSeconds = 2;
/// A session that has gone this long without its token being refused ends the failures in a row of the logins.
constexpr double kSteadySessionSeconds = 60;
// The server's clock corrects a device's that is off by minutes or hours. A reply further away than this carries no
// clock at all, and following it would date every later event in another century.
constexpr double kMostTrustedClockGapSeconds = 24 * 60 * 60;

/// All that a fetch which had to wait for the network reads in the reply.
struct FlatConfigResponse : ConfigResponse {
  JSON_FIELDS(environment, data, enableLogError)
};

void ReplaceIfPositive(int& tunable, int value) {
  if (value > 0) tunable = value;
}

// A line break in the token would let the server write headers into our requests to other hosts.
std::string WithoutBlanks(std::string token) {
  std::erase_if(token, [](unsigned char c) { return c <= ' '; });
  return token;
}

// How far the server's clock runs ahead of the device's, when the reply's time can be believed.
std::optional<double> ServerClockAhead(std::int64_t utcTicks) {
  const DateTime now = DateTime::UtcNow();
  if (utcTicks < ToTicks(now.AddSeconds(-kMostTrustedClockGapSeconds)) ||
      utcTicks > ToTicks(now.AddSeconds(kMostTrustedClockGapSeconds)))
    return std::nullopt;
  return FromTicks(utcTicks) - now;
}

}  // namespace

void VekCoreBase::SetEnvironment(Environment value) {
  environment = value;
  Domains().SetDomain(environment);
}

void VekCoreBase::GetConfig(ConfigCallback onSuccess, const std::string& deviceId) {
  if (!onSuccess) onSuccess = [](const ConfigResponse&) {};
  loginInfo = GetLoginInfo(appId);
  if (!deviceId.empty()) loginInfo->deviceId = deviceId;
  RequestInfo requestInfo = Get(ApiUrl(Domains().GetConfigUrl(), "?appId={0}&deviceId={1}&platform={2}",
                                       loginInfo->appId, loginInfo->deviceId, loginInfo->os));
  StartRoutine(FetchConfig(std::move(requestInfo), std::move(onSuccess), !Utils::IsOnline(), ++configFetches));
}

// Until a reply comes, with the caller holding the default response from the first failure on. A newer fetch ends
// this one.
Routine VekCoreBase::FetchConfig(RequestInfo requestInfo, ConfigCallback onSuccess, bool flat, int fetch) {
  Backoff backoff(retryFirstSeconds, retryLongestSeconds, std::hash<std::string>{}(loginInfo->deviceId));
  for (bool toldDefault = false; fetch == configFetches;) {
    while (!Utils::IsOnline()) co_await RealSeconds(kNetworkCheckSeconds);
    std::optional<std::string> reply;
    Routine send = SendRequest<std::string>(
        requestInfo, [&reply](const std::string& text) { reply = text; }, nullptr, false);
    co_await send;
    if (fetch != configFetches) co_return;
    if (reply) co_return onSuccess(flat ? ApplyFlatConfig(*reply) : ApplyConfig(*reply));
    if (!std::exchange(toldDefault, true)) onSuccess({});
    co_await RealSeconds(backoff.Fail());
  }
}

ConfigResponse VekCoreBase::ApplyConfig(const std::string& text) {
  try {
    ConfigResponse config = ConfigResponse::Parse(text);
    enableLogError = config.enableLogError;
    if (!config.eventTypes.empty()) eventTypes = config.eventTypes;
    if (!config.domains.empty()) Domains().SetDomain(config.domains);
    return config;
  } catch (const std::exception& failure) {
    LogException(failure);
    return {};
  }
}

// A fetch that had to wait for the network takes only this from the reply.
ConfigResponse VekCoreBase::ApplyFlatConfig(const std::string& text) {
  const auto config = VekSerializer::Deserialize<FlatConfigResponse>(text, GetResolver());
  if (config) enableLogError = config->enableLogError;
  return config.value_or(FlatConfigResponse{});
}

const LoginInfo& VekCoreBase::GetLoginInfo() {
  if (!loginInfo) loginInfo = GetLoginInfo(appId);
  return *loginInfo;
}

void VekCoreBase::Init() { Init(GetLoginInfo()); }

void VekCoreBase::Init(const std::string& deviceId) {
  loginInfo = GetLoginInfo(appId);
  loginInfo->deviceId = deviceId;
  Init();
}

void VekCoreBase::Init(LoginInfo info) {
  LogInfo("Vek Environment: {}", NameOf(environment));
  loginInfo = std::move(info);
  Domains().SetDomain(environment);
  vekToken.Set("");
  retryCount = loginRetry > 0 ? loginRetry : std::numeric_limits<int>::max();
  // Seeded by the device, so that devices turned away together spread out.
  const std::uint64_t seed = std::hash<std::string>{}(loginInfo->deviceId);
  loginBackoff = Backoff(retryFirstSeconds, retryLongestSeconds, seed);
  sendBackoff = Backoff(retryFirstSeconds, retryLongestSeconds, ~seed);
  reportBackoff = Backoff(retryFirstSeconds, retryLongestSeconds, seed + 1);
  loginDue.reset();
  Login();
}

void VekCoreBase::Login() {
  if (!loginInfo || loginOut || loginDue) return;
  loginInfo->appId = std::string(Trim(loginInfo->appId));
  if (!loginInfo->IsValid() || retryCount <= 0) return;
  --retryCount;
  loginOut = true;
  StartRoutine(SendLogin());
}

void VekCoreBase::LoginLater() {
  if (!loginDue) loginDue = Time().realNow + loginBackoff.Fail();
}

// Also where a refusal that a background send met becomes a new login, which the back-off paces like any other. The
// back-off starts again only once a session has lasted without a refusal: a server that refuses each token soon after
// the login would otherwise get a new login for each refused request.
void VekCoreBase::LoginWhenDue() {
  if (sessionSince && IsLoggedIn() && Time().realNow - *sessionSince >= kSteadySessionSeconds) {
    loginBackoff.Succeed();
    sessionSince.reset();
  }
  if (shouldRelogin.exchange(false)) LoginLater();
  if (!loginDue || Time().realNow < *loginDue) return;
  loginDue.reset();
  Login();
}

Routine VekCoreBase::SendLogin() {
  const auto onError = [this](std::int64_t statusCode, const std::string& error) {
    LogError(fmt::format("Fail to login: {0} {1}", statusCode, error));
    loginOut = false;
    LoginLater();
  };
  const auto onReply = [this](const std::optional<LoginResponse>& reply) {
    loginOut = false;
    ProcessLoginInfo(reply);
  };
  return SendRequest<LoginResponse>(Post(Domains().GetLoginUrl(), *loginInfo), onReply, onError, false);
}

void VekCoreBase::ProcessLoginInfo(const std::optional<LoginResponse>& loginResponse) {
  try {
    if (!loginResponse) throw std::runtime_error("the login reply is missing");
    if (WithoutBlanks(loginResponse->accessToken).empty()) return LoginLater();
    AdoptSession(*loginResponse);
    // A refusal of the old token, met while this login was out, asks for nothing more.
    loginDue.reset();
    sessionSince = Time().realNow;
    Quietly([this] { events.OnLoginSuccess(); });
    Quietly([this] { SendAppInfo(); });
    SendEventQueueNow();
    SendEventQueue();
    Log("Login succeeded");
  } catch (const std::exception& failure) {
    LoginLater();
    LogException(failure);
  }
}

void VekCoreBase::AdoptSession(const LoginResponse& reply) {
  vekToken.Set(WithoutBlanks(reply.accessToken));
  const std::optional<double> ahead = ServerClockAhead(reply.utcTime);
  if (!ahead) tavora::LogWarning("Kept the device's clock: the login reply's time is missing or a day away from it");
  DiffSecondWithServer = ahead.value_or(0);
  shouldRelogin = false;
  isTest = reply.isTest;
  isAllowTracking = reply.allowTracking;
  userId = reply.userId;
  isNewUser = reply.isNew;
  Constants& constants = Constants::Current();
  ReplaceIfPositive(constants.LogBatchSize, reply.logBatchSize);
  ReplaceIfPositive(constants.DelayTimeSendScore, reply.delayTimeSendScore);
  ReplaceIfPositive(constants.DelaySendTimePlay, reply.delaySendTimePlay);
}

}  // namespace tavora::vek
