// What the static facades, and the components that call them, have in common.
#pragma once

#include "engine/core/strings.h"
#include "sdk/core/vek_core_base.h"

namespace tavora::vek {

template <class T>
using Callback = std::function<void(const T&)>;

/// A GET with the login. Without a core object nothing is sent and no callback is called.
template <class T = std::string>
void SendGet(std::string url, SuccessCallback<T> onReply, ErrorCallback errorCallback) {
  if (VekCoreBase* core = VekCoreBase::GetInstance())
    core->Send<T>(core->Get(std::move(url)), std::move(onReply), std::move(errorCallback));
}

/// The same for a POST of a record.
void SendPost(std::string url, const auto& body, TextCallback onReply, ErrorCallback errorCallback) {
  if (VekCoreBase* core = VekCoreBase::GetInstance())
    core->Send(core->Post(std::move(url), body), std::move(onReply), std::move(errorCallback));
}

std::string GameUrl(std::string_view api, const auto&... values) {
  return ApiUrl(Domains().domainGame, api, values...);
}

/// A whole number, which may have blanks around it and either sign.
template <class T>
std::optional<T> ParseWholeNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && text.find_first_of("0123456789") == 1) text.remove_prefix(1);
  return ParseNumber<T>(text);
}

/// Reads a reply that only says yes or no. A no is reported as status 200 with no text.
inline TextCallback Acknowledgement(bool (*isYes)(const std::string&), Action onSuccess, ErrorCallback errorCallback) {
  return [=](const std::string& text) {
    if (!isYes(text)) {
      if (errorCallback) errorCallback(status::kOk, "");
    } else if (onSuccess) {
      onSuccess();
    }
  };
}

/// A reply may come after the component that asked for it has gone; this one is then dropped.
auto WhileAlive(const Tracked& owner, auto callback) {
  return [lifetime = owner.Lifetime(), callback = std::move(callback)](const auto&... arguments) {
    if (!lifetime.expired()) callback(arguments...);
  };
}

}  // namespace tavora::vek
