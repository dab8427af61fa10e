// The SDK's remote configuration, and the body of the back-end's error replies.
#pragma once

#include "engine/io/json.h"
#include "sdk/wire/event_item.h"

namespace tavora::vek {

enum class Environment { Production, Development };

std::string NameOf(Environment environment);

/// Host addresses by role: "game", "vekProd", "vekDev", "sso", "ads", "vekAnalytic" and "vekSessionTime".
using HostTable = std::map<std::string, std::string>;

struct ConfigResponse {
  /// Reads member names in any letter case, and enumerations by number or by name. Throws `json::Error`.
  static ConfigResponse Parse(std::string_view text);

  Environment environment = Environment::Production;
  std::string data;
  bool enableLogError = false;
  EventRoutes eventTypes;
  HostTable domains;
  JSON_FIELDS(environment, data, enableLogError, eventTypes, domains)
};

struct ErrorMessage {
  std::string Message;
  JSON_FIELDS(Message)
};

}  // namespace tavora::vek
