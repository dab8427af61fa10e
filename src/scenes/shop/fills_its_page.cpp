#include "scenes/shop/fills_its_page.h"

#include "engine/core/node.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/part.h"

namespace tavora {

void FillsItsPage::Share(Node& row, int lines) { rows.push_back({row, lines}); }

int FillsItsPage::Lines() const {
  int lines = 0;
  for (const Row& row : rows)
    if (row.node && row.node->ActiveSelf()) lines += row.lines;
  return lines;
}

void FillsItsPage::SetTileHeight(float height) {
  shownHeight = height;
  for (const Row& row : rows)
    if (row.node)
      for (const auto& tile : row.node->Children()) kit::SetNodeHeight(*tile, height);
}

namespace {
/// Closer than this, the page and its content agree.
constexpr float kFitted = 0.5f;
}  // namespace

// The content's height is measured as laid out in the last frame: the difference from the page's is what the tiles
// give or take between them. Once they have, the two agree, and the check is a comparison until one of them changes.
void FillsItsPage::LateUpdate() {
  const float page = GetNode().Size().y;
  const float held = GetNode().Get<ScrollView>()->content->Size().y;
  const int lines = Lines();
  if (page <= 0 || held <= 0 || lines == 0 || std::abs(page - held) < kFitted) return;
  const float current = shownHeight < 0 ? tileHeight : shownHeight;
  const float wanted = std::max(current + (page - held) / static_cast<float>(lines), tileHeight - mostShrink);
  if (std::abs(wanted - current) >= kFitted) SetTileHeight(wanted);
}

}  // namespace tavora
