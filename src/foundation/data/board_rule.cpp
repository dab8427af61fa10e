/*
 * Checks items one by one against a grid of taken cells, so the first item in a cell keeps it and
 * later ones are refused.
 */
#include "foundation/data/board_rule.h"

#include "board/items/ingame_item_data.h"

namespace tavora {

BoardCells::BoardCells() : taken(Point::kColumns * Point::kRows) {}

Standing BoardCells::Take(const IngameItemData& item) {
  // This test must come first, as the index is used on the grid unchecked.
  if (!item.Point.IsOnBoard()) return Standing::OffTheBoard;
  const auto cell = taken.begin() + item.Point.ToArrayIndex();
  if (*cell) return Standing::CellTaken;
  *cell = true;
  return Standing::Fine;
}

bool HasKnownState(const IngameItemData& item) {
  // Compared as numbers because an enum can hold a value that has no name.
  const int state = static_cast<int>(item.ITEM_STATUS);
  return state >= static_cast<int>(ITEM_STATUS::NONE) && state <= static_cast<int>(ITEM_STATUS::SEAL_TO_NONE);
}

}  // namespace tavora
