// What the game ships with: files under the assets folder, and templates registered by address.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/io/files.h"

namespace tavora {

class AssetLibrary {
 public:
  explicit AssetLibrary(Path folder) : folder(std::move(folder)) {}

  const Path& Folder() const { return folder; }
  /// A file by its path under the assets folder.
  std::optional<std::string> Read(const Path& relative) const { return ReadFile(folder / relative); }
  /// The text of "tables/<key>.json"; empty, with a warning, when there is none.
  std::string Table(const std::string& key) const;
  /// Lets a test stand its own text in for a shipped table.
  void OverrideTable(const std::string& key, std::string text) { tableOverrides[key] = std::move(text); }

  void RegisterTemplate(const std::string& address, Template recipe) { templates[address] = std::move(recipe); }
  /// Empty when nothing has that address.
  Template FindTemplate(const std::string& address) const;
  std::vector<Template> TemplatesUnder(const std::string& addressPrefix) const;

 private:
  Path folder;
  std::map<std::string, std::string> tableOverrides;
  std::map<std::string, Template> templates;
};

AssetLibrary& Assets();

}  // namespace tavora
