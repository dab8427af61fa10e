/*
 * Compares the board's views with the stored records and reports the first mismatch as a failed
 * assertion. BoardIsSound checks the totals first and then asks FaultOfCell about each cell;
 * together they tie every record to one view in one cell.
 */
#include "support/board_invariant.h"

#include "board/scene/game_play_controller.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

// Returns an empty text for a sound cell. The order of the checks matters: front() is read only
// once exactly one record is known to remain.
std::string FaultOfCell(const BoardController& board, IHolder& cell) {
  ItemRecords records = Store().GetGameData().IIDOnBoard;
  std::erase_if(records, [&](const ItemRecord& item) { return item->Point != cell.GetPoint(); });
  const IItem* view = cell.GetIItem();
  if (records.size() > 1) return "holds several records";
  if (cell.GetTransform().ChildCount() != std::ssize(records)) return "has other views under it than it has records";
  if (records.empty()) return view ? "has an occupant but no record" : "";
  if (!view || view->GetIngameItemData() != records.front()) return "is not occupied by the view of its record";
  if (board.GetItemController(records.front()->InstanceID) != view)
    return "has an occupant that the board does not list";
  const Node& node = view->GetTransform();
  if (node.Parent() != &cell.GetTransform()) return "has an occupant that stands elsewhere";
  if (!node.ActiveSelf() || !node.blocksRaycasts) return "has an occupant that takes no pointer";
  return "";
}

}  // namespace

testing::AssertionResult BoardIsSound() {
  const auto* board = GamePlayController::TryInstance();
  if (!board || !board->isInit) return testing::AssertionSuccess();
  const ItemRecords& records = Store().GetGameData().IIDOnBoard;
  // A child of the container beyond the number of cells also counts as lifted: 10 cells with 11
  // children fail.
  if (board->CurrentMoveItem || board->itemHoldersContain->ChildCount() != std::ssize(board->ItemHolders))
    return testing::AssertionFailure() << "an item is left lifted";
  if (board->ItemControllers.size() != records.size())
    return testing::AssertionFailure() << board->ItemControllers.size() << " views of " << records.size() << " records";
  // The cell checks look up records by point, so none of them would notice a record that lies
  // outside the board.
  for (const ItemRecord& item : records)
    if (!item->Point.IsOnBoard()) return testing::AssertionFailure() << item->ID << " is off the board";
  for (const Ref<IHolder>& cell : board->ItemHolders)
    if (const std::string fault = FaultOfCell(*board, *cell); !fault.empty())
      return testing::AssertionFailure() << cell->GetPoint().ToString() << " " << fault;
  // Each of these may be null; one that is set must still be listed.
  for (const Ref<IItem>& view : {board->CurrentSelectedItem, board->icCanMerge1, board->icCanMerge2})
    if (view && !Contains(board->ItemControllers, view))
      return testing::AssertionFailure() << "a view that has left is still selected or hinted";
  return testing::AssertionSuccess();
}

}  // namespace tavora
