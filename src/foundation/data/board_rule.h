// Where an item may stand: on the board, alone in its cell, in a state that the game knows. The first board of the
// tables and every record read from the disk are held to this one rule.
#pragma once

#include <vector>

namespace tavora {

struct IngameItemData;

enum class Standing {
  Fine,
  OffTheBoard,
  /// An item earlier in the same list holds the cell.
  CellTaken,
};

/// Goes through one list of board items, in order.
class BoardCells {
 public:
  BoardCells();
  /// Where the item stands; its cell counts as taken when it may stand there.
  Standing Take(const IngameItemData& item);

 private:
  std::vector<bool> taken;
};

bool HasKnownState(const IngameItemData& item);

}  // namespace tavora
