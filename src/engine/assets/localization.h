// Player-facing texts by key, in the current language, from "texts/<code>.json".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tavora {

struct Language {
  const char* name;
  const char* code;
  /// The two letters with which a locale names it, whatever its country ("pt_BR", "zh_TW").
  const char* locale;
};

class Localization {
 public:
  /// Starts in the language of the first of the system's locales that the game has, or in English.
  explicit Localization(std::span<const std::string> systemLocales);

  /// English comes first.
  static std::span<const Language> Languages();
  const Language& Current() const { return *current; }
  /// By name ("German") or code ("DE"). Labels set by key follow in the same frame.
  void SetLanguage(std::string_view nameOrCode);
  /// Falls back to English.
  std::optional<std::string> Find(const std::string& key) const;
  /// Falls back further to the key itself, with a warning.
  std::string Translate(const std::string& key);

 private:
  using Texts = std::map<std::string, std::string>;

  const Language* current;
  Texts english, texts;
  std::set<std::string> warnedOf;
};

Localization& Locale();

/// The text of `key`, with {0}, {1}, ... replaced by the arguments.
std::string Tr(const std::string& key, const std::vector<std::string>& arguments = {});
/// The text of `key`, or `fallback` when no language has it.
std::string TrOr(const std::string& key, const std::string& fallback);

}  // namespace tavora
