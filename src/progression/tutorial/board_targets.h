// What the steps and hooks of the board's tutorials share: finding their items, and marking and tapping them.
#pragma once

#include "board/grid/iholder.h"

namespace tavora {

/// The cells, in board order, whose item has that id and can take a merge.
std::vector<Ref<IHolder>> MergeableCells(const std::string& itemId);
/// Shows the markers, which are as large as a cell, on the target cell, at its scale.
void PlaceMarkers(const std::vector<Ref<Node>>& markers, const Node& target);
/// Acts as the player's tap on the cell's item, if it has one.
void TapCell(const Ref<IHolder>& cell);

}  // namespace tavora
