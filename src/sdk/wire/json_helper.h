// What the back-end's JSON needs beyond the engine's reader, which matches member names exactly.
#pragma once

#include <span>

#include "engine/io/json.h"

namespace tavora::vek {

struct JsonHelper {
  template <class T>
  struct Wrapper {
    std::vector<T> Items;
    JSON_FIELDS(Items)
  };

  /// Reads a bare array. Throws `json::Error`, also for an empty text.
  template <class T>
  static std::vector<T> ArrayFromJson(const std::string& text) {
    return json::Parse<Wrapper<T>>("{ \"Items\": " + text + "}").Items;
  }
  template <class T>
  static std::string ArrayToJsonString(std::vector<T> array) {
    return json::Dump(Wrapper<T>{std::move(array)});
  }
};

/// The object `text` with only the members that the object `model` has, spelt as they are there. Throws `json::Error`.
std::string WithNamesOf(std::string_view model, std::string_view text);

/// Reads a record whose member names may come in any letter case. Throws `json::Error`.
template <class T>
T ParseIgnoringCase(std::string_view text) {
  return json::Parse<T>(WithNamesOf(json::Dump(T{}), text));
}

/// The member's name, where `names` begins at the number `first`; the decimal number for a value outside them.
template <class Enum>
std::string EnumName(Enum value, std::span<const char* const> names, int first = 0) {
  const int number = static_cast<int>(value);
  return number >= first && number - first < std::ssize(names) ? names[number - first] : std::to_string(number);
}

}  // namespace tavora::vek
