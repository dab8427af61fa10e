#include "sdk/wire/ads_models.h"

#include "engine/io/storage.h"

namespace tavora::vek {

Path AdsItem::CreativeFolder() { return DataFolder().Folder() / "adinhouse"; }

std::optional<Path> AdsItem::CreativeFile() const {
  constexpr std::string_view kForbidden("/\\\0", 3);
  if (name.empty() || name == "." || name.find("..") != name.npos || name.find_first_of(kForbidden) != name.npos)
    return std::nullopt;
  return CreativeFolder() / name;
}

bool AdsItem::IsAdsAvaiable() const {
  const auto file = CreativeFile();
  std::error_code unreadable;
  return file && std::filesystem::is_regular_file(std::filesystem::symlink_status(*file, unreadable));
}

}  // namespace tavora::vek
