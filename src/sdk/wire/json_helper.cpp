/*
 * Renames the members of a JSON object to the spelling that a model object uses, for a reader that
 * matches names exactly.
 */
#include "sdk/wire/json_helper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace tavora::vek {

std::string WithNamesOf(std::string_view model, std::string_view text) {
  const json::Tree known = json::ParseTree(model);
  const json::Tree given = json::ParseTree(text);
  if (!given.is_object()) throw json::Error("expected an object");
  json::Tree renamed = json::Tree::object();
  // Of two given members that match one field, the later overwrites the earlier.
  for (const auto& member : given.items())
    for (const auto& field : known.items())
      if (EqualIgnoringCase(member.key(), field.key())) renamed[field.key()] = member.value();
  return json::DumpTree(renamed);
}

}  // namespace tavora::vek
