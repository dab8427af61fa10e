// The records of the in-house advertisements.
#pragma once

#include "engine/io/files.h"
#include "engine/io/json.h"

namespace tavora::vek {

struct AdsItem {
  /// Where downloaded creatives are kept, under the data folder.
  static Path CreativeFolder();
  /// The creative's file. None when `name`, which the back-end chooses, would lead out of the folder.
  std::optional<Path> CreativeFile() const;
  /// A link does not count as the file.
  bool IsAdsAvaiable() const;

  /// The kind of creative.
  int type = 0;
  std::string url, name, installLink;
  JSON_FIELDS(type, url, name, installLink)
};

struct Campaign {
  std::string id;
  std::vector<AdsItem> ads;
  JSON_FIELDS(id, ads)
};

struct ActionAdsData {
  enum class AdsActionType { Show = 1, Click };

  std::string campId;
  AdsActionType act = AdsActionType::Show;
  int type = 0;
  JSON_FIELDS(campId, act, type)
};

}  // namespace tavora::vek
