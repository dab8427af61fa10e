/*
 * Chooses a language, loads its texts and answers lookups, with English loaded once at
 * construction as the fallback. `SetLanguage` is the one place that fills `texts`, and it does so
 * only on a change, so a game that starts in English leaves `texts` empty and finds everything in
 * `english`. `Tr` and `TrOr` go through the world's single `Localization`.
 */
#include "engine/assets/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/io/json.h"

namespace tavora {
namespace {

// English must stay first: the constructor takes the first entry both as the starting language and
// as the source of the fallback table.
constexpr Language kLanguages[] = {
    {"English", "EN", "en"},  {"French", "FR", "fr"},  {"Indonesian", "ID", "id"}, {"German", "DE", "de"},
    {"Spanish", "ES", "es"},  {"Italian", "IT", "it"}, {"Chinese", "CN", "zh"},    {"Korean", "KR", "ko"},
    {"Japanese", "JP", "ja"}, {"Russian", "RU", "ru"}, {"Portuguese", "PT", "pt"}, {"Vietnamese", "VN", "vi"},
};

std::map<std::string, std::string> LoadTexts(const Language& language) {
  // A language without a file gets an empty table, so all its lookups fall through to English.
  const auto text = Assets().Read(fmt::format("texts/{}.json", language.code));
  return json::Parse<std::map<std::string, std::string>>(text.value_or("{}"));
}

// The language before the country, the script, the encoding or the variant: "de" of "de_AT.UTF-8@euro".
const Language* LanguageOf(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  for (const Language& known : kLanguages)
    if (EqualIgnoringCase(language, known.locale)) return &known;
  return nullptr;
}

}  // namespace

// `english` is loaded through `current`, so `current` has to stay declared before it in the class.
Localization::Localization(std::span<const std::string> systemLocales)
    : current(kLanguages), english(LoadTexts(*current)) {
  for (const std::string& locale : systemLocales) {
    const Language* language = LanguageOf(locale);
    if (!language) continue;
    SetLanguage(language->code);
    return;
  }
}

std::span<const Language> Localization::Languages() { return kLanguages; }

void Localization::SetLanguage(std::string_view nameOrCode) {
  for (const Language& language : kLanguages) {
    if (nameOrCode != language.name && nameOrCode != language.code) continue;
    // `current` points into `kLanguages`, so comparing addresses is enough, and choosing the same
    // language again does not read the file again.
    if (std::exchange(current, &language) != &language) texts = LoadTexts(language);
    return;
  }
  LogWarning("There is no language {}", nameOrCode);
}

std::optional<std::string> Localization::Find(const std::string& key) const {
  // The order is the preference: the current language, then English. An empty text counts as
  // found.
  for (const Texts* table : {&texts, &english})
    if (const auto found = table->find(key); found != table->end()) return found->second;
  return std::nullopt;
}

std::string Localization::Translate(const std::string& key) {
  if (auto text = Find(key)) return std::move(*text);
  // `insert` reports true only for a key not seen before, so a label asked for each frame warns
  // once.
  if (warnedOf.insert(key).second) LogWarning("There is no text {}", key);
  return key;
}

Localization& Locale() { return Service<Localization>(); }

std::string Tr(const std::string& key, const std::vector<std::string>& arguments) {
  std::string text = Locale().Translate(key);
  // The doubled braces are literal ones: for `i` = 0 the format gives "{0}".
  for (size_t i = 0; i < arguments.size(); ++i) text = ReplaceAll(text, fmt::format("{{{}}}", i), arguments[i]);
  return text;
}

std::string TrOr(const std::string& key, const std::string& fallback) { return Locale().Find(key).value_or(fallback); }

}  // namespace tavora
