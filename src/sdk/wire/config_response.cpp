#include "sdk/wire/config_response.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "sdk/wire/json_helper.h"

namespace tavora::vek {
namespace {

constexpr std::array kEnvironmentNames{"Production", "Development"};
constexpr std::array kEventTypeNames{"SendNow", "SendBatch"};

void ReplaceNameByNumber(json::Tree& value, const auto& names) {
  for (size_t i = 0; i < names.size(); ++i)
    if (value.is_string() && EqualIgnoringCase(value.get<std::string>(), names[i])) value = i;
}

}  // namespace

std::string NameOf(Environment environment) { return EnumName(environment, kEnvironmentNames); }

ConfigResponse ConfigResponse::Parse(std::string_view text) {
  json::Tree tree = json::ParseTree(WithNamesOf(json::Dump(ConfigResponse{}), text));
  ReplaceNameByNumber(tree["environment"], kEnvironmentNames);
  for (json::Tree& route : tree["eventTypes"]) ReplaceNameByNumber(route, kEventTypeNames);
  return json::Parse<ConfigResponse>(json::DumpTree(tree));
}

}  // namespace tavora::vek
