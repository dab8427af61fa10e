// The back-end's endpoints. To add some, write a function that lists them, and name it in `AllRoutes`.
#pragma once

#include "backend/http_server.h"
#include "backend/records.h"
#include "backend/sessions.h"
#include "engine/core/date_time.h"

namespace tavora::backend {

/// What a route works with. Routes run one at a time, and what they change in `state` is saved before the reply goes.
struct Call {
  const Request& request;
  const Seed& seed;
  const Path& assetsFolder;
  State& state;
  Sessions& sessions;
  DateTime utcNow;
  /// The path's segments that stand at a `{}`, unescaped.
  std::vector<std::string> arguments;
  /// Null on an open route.
  Player* player = nullptr;
};

enum class Access { Open, LoggedIn };

struct Route {
  const char* method;
  /// Such as "/api/giftcode/sdk/check/{}".
  const char* path;
  Access access;
  /// One that throws answers 400 and changes nothing.
  Reply (*answer)(Call&);
};

using Routes = std::vector<Route>;

Routes AllRoutes();
Routes SessionRoutes();
Routes AnalyticsRoutes();
Routes UserRoutes();
Routes AppRoutes();
Routes MailRoutes();
Routes RankingRoutes();
Routes AdsRoutes();

inline bool Holds(const std::vector<std::string>& list, const std::string& text) {
  return std::ranges::find(list, text) != list.end();
}

inline Reply TextReply(std::string text) { return {.body = std::move(text)}; }
inline Reply Acknowledged() { return TextReply("1"); }
inline Reply Refused() { return TextReply("0"); }
Reply JsonReply(const auto& record, int status = 200) { return {status, json::Dump(record), "application/json"}; }
inline Reply ErrorReply(int status, std::string message) {
  return JsonReply(vek::ErrorMessage{std::move(message)}, status);
}

}  // namespace tavora::backend
