#include "progression/tutorial/board_targets.h"

#include "board/scene/game_play_controller.h"

namespace tavora {

std::vector<Ref<IHolder>> MergeableCells(const std::string& itemId) {
  std::vector<Ref<IHolder>> cells;
  for (IHolder* cell : GamePlayController::Instance().GetItemHoldersContainItem(itemId))
    if (cell->GetChildIngameItemData()->CanMerge()) cells.emplace_back(cell);
  return cells;
}

// The markers are made to a cell's measure; the board may be drawn larger than that, as on a wide screen.
void PlaceMarkers(const std::vector<Ref<Node>>& markers, const Node& target) {
  const float targetScale = glm::length(target.ToWorld().x);
  for (const Ref<Node>& marker : markers) {
    marker->SetActive(true);
    marker->scale = Vec2{targetScale / glm::length(marker->Parent()->ToWorld().x)};
    marker->SetPosition(target.Center());
  }
}

void TapCell(const Ref<IHolder>& cell) {
  if (IItem* item = cell ? cell->GetIItem() : nullptr) item->OnSelectItem(true);
}

}  // namespace tavora
