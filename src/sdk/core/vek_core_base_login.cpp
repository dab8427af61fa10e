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
// The server's clock corrects a device's that is off by minutes or hours. A reply further away than this carries no
// clock at all, and following it would date every later event in another century.
constexpr double kMostTrustedClockGapSeconds = 24 * 60 * 60;

/// All that a fetch which had to wait for the network takes from the reply.
struct FlatConfigResponse : ConfigResponse {
  JSON_FIELDS(environment, data, enableLogError)
};

ErrorCallback AnswerWithDefault(ConfigCallback onSuccess) {
  return [onSuccess = std::move(onSuccess)](std::int64_t, const std::string&) { onSuccess({}); };
}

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
  if (!Utils::IsOnline()) return void(StartRoutine(GetConfigWhenOnline(std::move(requestInfo), onSuccess)));
  Send(
      std::move(requestInfo), [this, onSuccess](const std::string& text) { onSuccess(ApplyConfig(text)); },
      AnswerWithDefault(onSuccess), false);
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

Routine VekCoreBase::GetConfigWhenOnline(RequestInfo requestInfo, ConfigCallback onSuccess) {
  while (!Utils::IsOnline()) co_await RealSeconds(kNetworkCheckSeconds);
  const auto onReply = [this, onSuccess](const std::optional<FlatConfigResponse>& config) {
    if (config) enableLogError = config->enableLogError;
    onSuccess(config.value_or(FlatConfigResponse{}));
  };
  Send<FlatConfigResponse>(std::move(requestInfo), onReply, AnswerWithDefault(onSuccess), false);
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

// Also where a refusal that a background send met becomes a new login, which the back-off paces like any other.
void VekCoreBase::LoginWhenDue() {
  if (shouldRelogin.exchange(false)) Login();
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
    loginBackoff.Succeed();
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
