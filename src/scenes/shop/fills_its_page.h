// Hands a shop page's spare height to its rows of tiles, or takes what the page lacks from them, so that a page
// opens with all it holds in sight on a window of any shape.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tavora {

class Node;

/// Sits on the page's scroll view, and sizes the tiles again only when the page or its content changes height.
class FillsItsPage : public Component {
 public:
  /// A row (or grid) of tiles, and how many lines of tiles it stands in. A row that is hidden takes no share.
  void Share(Node& row, int lines);

  /// The tiles' own height; they grow from it freely but shrink only this far below it, and the page then scrolls.
  float tileHeight = 0;
  float mostShrink = 0;

 private:
  struct Row {
    Ref<Node> node;
    int lines;
  };

  void LateUpdate() override;
  int Lines() const;
  void SetTileHeight(float height);

  std::vector<Row> rows;
  /// Unset until the tiles have been sized here.
  float shownHeight = -1;
};

}  // namespace tavora
