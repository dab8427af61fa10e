// Small facts that last across launches, one key per fact. `Storage` writes them at the end of a frame that changed
// one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tavora {

/// A getter answers its fallback when the key is missing or holds another kind of value.
class Preferences {
 public:
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// One flat object. Throws `json::Error`.
  void FromJson(std::string_view text);
  std::string ToJson() const;
  /// Grows with every change.
  int Revision() const { return revision; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Set(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values;
  int revision = 0;
};

Preferences& Prefs();

}  // namespace tavora
