#include "engine/io/settings.h"

#include <nlohmann/json.hpp>

namespace tavora {

void Settings::Override(std::string_view objectText) {
  const json::Tree patch = json::ParseTree(objectText);
  if (!patch.is_object()) throw json::Error("the settings are not a JSON object");
  json::Tree merged = json::ParseTree(text);
  merged.merge_patch(patch);
  text = json::DumpTree(merged);
}

}  // namespace tavora
