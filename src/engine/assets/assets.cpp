/*
 * Looks up tables and templates by name and answers a miss with an empty value, so callers need
 * not handle an error.
 */
#include "engine/assets/assets.h"

#include "engine/core/world.h"

namespace tavora {

std::string AssetLibrary::Table(const std::string& key) const {
  // An override wins over the file even when its text is empty, and then nothing is logged.
  if (const auto found = tableOverrides.find(key); found != tableOverrides.end()) return found->second;
  if (auto text = Read(Path("tables") / (key + ".json"))) return std::move(*text);
  LogWarning("There is no table {}", key);
  return "";
}

Template AssetLibrary::FindTemplate(const std::string& address) const {
  const auto found = templates.find(address);
  return found == templates.end() ? Template{} : found->second;
}

std::vector<Template> AssetLibrary::TemplatesUnder(const std::string& addressPrefix) const {
  std::vector<Template> found;
  // The map keeps the result sorted by address; an empty prefix takes every template.
  for (const auto& [address, recipe] : templates)
    if (address.starts_with(addressPrefix)) found.push_back(recipe);
  return found;
}

AssetLibrary& Assets() { return Service<AssetLibrary>(); }

}  // namespace tavora
