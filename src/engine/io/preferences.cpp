#include "engine/io/preferences.h"

#include <cfloat>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "engine/io/storage.h"

namespace tavora {

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  // JSON does not tell 5 from 5.0, and other tools rewrite one as the other.
  if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values.find(key);
  if (entry != values.end() && entry->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  ++revision;
}

void Preferences::DeleteKey(std::string_view key) { revision += static_cast<int>(values.erase(std::string(key))); }

void Preferences::DeleteAll() {
  values.clear();
  ++revision;
}

void Preferences::FromJson(std::string_view text) {
  const json::Tree tree = json::ParseTree(text);
  if (!tree.is_object()) throw json::Error("the preferences are not an object");
  values.clear();
  for (const auto& [key, value] : tree.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (!value.is_number()) continue;
    const auto number = value.get<double>();
    if (value.is_number_integer() && number >= INT_MIN && number <= INT_MAX)
      values[key] = static_cast<int>(number);
    else if (std::abs(number) <= FLT_MAX)
      values[key] = static_cast<float>(number);
  }
}

std::string Preferences::ToJson() const {
  json::Tree tree = json::Tree::object();
  auto& members = tree.get_ref<json::Tree::object_t&>();
  for (const auto& entry : values)
    std::visit([&](const auto& value) { members.emplace_back(entry.first, value); }, entry.second);
  return json::DumpTree(tree);
}

Preferences& Prefs() { return Service<Storage>().prefs; }

}  // namespace tavora
