// The request pipeline: the sender of the main thread, and the one of the background threads.
#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"

namespace tavora::vek {
namespace {

/// Several batches are refused together when a token expires; one new login serves them all.
constexpr double kReloginPauseSeconds = 5;

bool IsSuccessStatus(int statusCode) { return statusCode / 100 == 2; }

}  // namespace

Routine VekCoreBase::Carry(Exchange exchange, bool forceAuthen) {
  if (!Utils::IsOnline()) co_return Fail(exchange, status::kNoNetwork, "Network is not available");
  if (forceAuthen && !IsLoggedIn())
    co_return Fail(exchange, status::kNotLoggedIn, exchange.form ? "Not Logged" : "Vek is not Init");

  RequestInfo& requestInfo = exchange.requestInfo;
  requestInfo.SetTimeout(requestTimeOut);
  std::shared_ptr<HttpCall> call;
  if (exchange.form)
    call = http.Send(requestInfo.ToMultiPartRequest(*exchange.form, vekToken.Get()));
  else
    call = http.Send(requestInfo.ToWebRequest(vekToken.Get()));
  Routine reply = UntilDone(call);
  co_await reply;
  Settle(exchange, call->Response());
}

void VekCoreBase::Settle(const Exchange& exchange, const HttpResponse& response) {
  LogRequestInfo(exchange.requestInfo, response.status);
  if (response.Succeeded()) return SettleSuccess(exchange, response);
  if (response.status == 0 && !exchange.form) return Fail(exchange, status::kConnectionError, "Connection Error");
  SettleFailure(exchange, response);
}

void VekCoreBase::SettleSuccess(const Exchange& exchange, const HttpResponse& response) {
  if (!exchange.successCallback) return;
  if (!response.body) {
    if (!exchange.form) LogError("response is null");
    return Fail(exchange, response.status, "Server error!");
  }
  try {
    exchange.successCallback(*response.body);
  } catch (const std::exception& failure) {
    Fail(exchange, status::kHandlingFailed, failure.what());
    LogException(failure);
  }
}

void VekCoreBase::SettleFailure(const Exchange& exchange, const HttpResponse& response) {
  const auto errorMessage = VekSerializer::Deserialize<ErrorMessage>(response.body.value_or(""), GetResolver());
  if (response.status == status::kUnauthorized) {
    if (!exchange.form) Fail(exchange, response.status, "Unauthorized");
    vekToken.Set("");
    return LoginLater();
  }
  if (response.status == status::kMaintenance && !exchange.form) {
    vekToken.Set("");
    const std::string message = errorMessage ? errorMessage->Message : "";
    Quietly([&] { events.OnMaintain(message); });
    Fail(exchange, response.status, message);
    // The session ends with the maintenance, and a new one begins once the server is back.
    return LoginLater();
  }
  const std::string& error = errorMessage ? errorMessage->Message : response.error;
  Fail(exchange, response.status, error);
  LogError(error);
}

void VekCoreBase::Fail(const Exchange& exchange, std::int64_t statusCode, const std::string& error) {
  InvokeErrorCallback(exchange.requestInfo, statusCode, error, exchange.errorCallback);
}

// Neither a listener nor the callback can, by throwing, keep the other from running or the session from recovering.
void VekCoreBase::InvokeErrorCallback(const RequestInfo& requestInfo, std::int64_t statusCode, const std::string& error,
                                      const ErrorCallback& errorCallback) const {
  Quietly([&] { events.OnApiError(requestInfo.GetApiUrl(), statusCode, error); });
  if (errorCallback) Quietly([&] { errorCallback(statusCode, error); });
}

BackgroundTask VekCoreBase::SendRequestAsync(RequestInfo requestInfo, Action errorCallback) {
  return [this, requestInfo = std::move(requestInfo), errorCallback = std::move(errorCallback)](std::stop_token stop) {
    bool sent = false;
    Quietly([&] { sent = SendBlocking(requestInfo, stop); });
    if (!sent && errorCallback) errorCallback();
  };
}

bool VekCoreBase::SendBlocking(RequestInfo requestInfo, std::stop_token stop) {
  const std::string token = vekToken.Get();
  if (token.empty()) {
    InvokeErrorCallback(requestInfo, status::kUnauthorized, "Not Logged", nullptr);
    return false;
  }
  requestInfo.SetTimeout(requestTimeOut);
  const auto call = http.Send(requestInfo.ToHttpRequestMessage(token));
  if (!call->Await(stop)) return false;

  const HttpResponse& response = call->Response();
  if (response.status == 0) throw std::runtime_error(response.error);
  LogRequestInfo(requestInfo, response.status);
  if (IsSuccessStatus(response.status)) {
    if (!requestInfo.callback) return true;
    if (!response.Succeeded() || !response.body) throw std::runtime_error("the reply could not be read");
    requestInfo.callback(*response.body);
    return true;
  }
  if (response.status == status::kUnauthorized)
    AskForRelogin(token);
  else
    LogError(response.reason);
  return false;
}

// A refusal of a token that a login has replaced meanwhile says nothing of the new one.
void VekCoreBase::AskForRelogin(const std::string& refusedToken) {
  const DateTime now = clockTime;
  DateTime last = loginTimestamp;
  // The distance, since a clock that was set back must not put the next login off.
  if (std::abs(now - last) <= kReloginPauseSeconds || !loginTimestamp.compare_exchange_strong(last, now)) return;
  if (vekToken.Replace(refusedToken, "")) shouldRelogin = true;
}

void VekCoreBase::LogRequestInfo(const RequestInfo& requestInfo, std::int64_t responseCode) const {
  Log(fmt::format("{0}: {1} send {2} bytes \n{3}", requestInfo.GetApiUrl(), responseCode, requestInfo.bodyRaw.size(),
                  requestInfo.GetDataString()));
}

}  // namespace tavora::vek
