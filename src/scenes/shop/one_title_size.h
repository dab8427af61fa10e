// Gives the titles of a row of tiles one size: that of the title which had to shrink most to fit its tile, within
// reason. A long name in one language then reads no smaller than its neighbours' names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tavora {

class Text;

/// Sits on the row, and measures its titles again only when one of their texts changes, as with the language.
class OneTitleSize : public Component {
 public:
  /// Each tile's title: a child of that name of each of the row's children.
  std::string titleName = "Title";

 private:
  void Start() override;
  void LateUpdate() override;
  std::vector<Text*> Titles() const;
  bool SizedForTheseTexts(const std::vector<Text*>& titles) const;

  std::vector<Ref<Text>> everyTitle;
  /// The texts that the sizes were found for, and the titles' own size.
  std::vector<std::string> sizedFor;
  float ownSize = 0;
  bool measuring = false;
};

}  // namespace tavora
