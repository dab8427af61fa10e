/*
 * Keeps a cell's link to its occupant in step with its node's children, and answers a drag that
 * passes over the cell. The pointer events look up the item being moved and do nothing without
 * one. Otherwise the cell may name itself as the item's landing place, and it shows or ends the
 * merge preview if the two items fit.
 */
#include "board/grid/item_holder.h"

#include "board/scene/game_play_controller.h"

namespace tavora {
namespace {

IItem* DraggedItem() {
  const auto* board = GamePlayController::TryInstance();
  return board ? board->CurrentMoveItem.Get() : nullptr;
}

}  // namespace

Point ItemHolder::GetPoint() {
  // The name is parsed on the first call and kept, so a later renaming of the node goes unnoticed.
  if (!std::exchange(isInit, true)) Point = tavora::Point(GetNode().name);
  return Point;
}

bool ItemHolder::IsEmptyHolder() {
  // A childless node drops the cached occupant, while a cached one is kept as long as there is any
  // child. The const getters read the cache as this call left it.
  if (GetNode().ChildCount() == 0)
    ItemController = nullptr;
  else if (!ItemController)
    ItemController = GetNode().GetInChildren<IItem>();
  return !ItemController;
}

ItemRecord ItemHolder::GetChildIngameItemData() const {
  return ItemController ? ItemController->GetIngameItemData() : nullptr;
}

bool ItemHolder::MergesWith(const IItem& dragged) const {
  if (!ItemController || GetIItem() == &dragged) return false;
  const ItemRecord record = dragged.GetIngameItemData();
  return ItemController->CanMerge(record->ID) && record->CanMerge() && GetChildIngameItemData()->CanMerge();
}

void ItemHolder::OfferPlaceTo(IItem& dragged) {
  if (!ItemController || (GetIItem() != &dragged && ItemController->CanSwap())) dragged.SetPlaceHolderParent(this);
}

void ItemHolder::OnPointerEnter(const PointerEvent&) {
  IItem* dragged = DraggedItem();
  if (!dragged) return;
  OfferPlaceTo(*dragged);
  if (!MergesWith(*dragged)) return;
  ItemController->DOCanMergeAnimation(Vec2{0});
  dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, true);
}

void ItemHolder::OnPointerExit(const PointerEvent&) {
  IItem* dragged = DraggedItem();
  if (!dragged) return;
  OfferPlaceTo(*dragged);
  // Switched off before the merge test, so that the effect ends even if the pair does not merge.
  dragged->SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
  if (!MergesWith(*dragged)) return;
  BoardController& board = GamePlayController::Instance();
  board.StopMergePreview(*ItemController);
  board.CheckKillCanMergeAnimation(*ItemController);
  board.CheckKillCanMergeAnimation(*dragged);
}

void ItemHolder::OnDrop(const PointerEvent&) {
  IItem* dragged = DraggedItem();
  if (!dragged) return;
  // Brought back home, it stays there, and does not swap or merge with whatever it crossed last.
  if (dragged->GetIngameItemData()->Point == GetPoint()) return dragged->SetPlaceHolderParent(nullptr);
  OfferPlaceTo(*dragged);
  // A merge needs this place even if the occupant refuses to swap, a case that OfferPlaceTo passes
  // over.
  if (MergesWith(*dragged)) dragged->SetPlaceHolderParent(this);
}

}  // namespace tavora
