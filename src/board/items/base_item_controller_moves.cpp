/*
 * Brings a dragged item to its cell or the inventory, and plays the merge hint. The ways to end a
 * drag share PutDownIn and ClearHomeCell; the latter compares the item's point with the home cell,
 * so the new point is set before it is called. Glides run through DoMoveToCenter and EndGlide,
 * which lock taps and put the order of the cells back. The hint is a routine that goes on until
 * KillCanMergeAnimation.
 */
#include "board/grid/board_controller.h"
#include "board/items/base_item_controller.h"
#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "engine/ui/image.h"
#include "foundation/core/clock.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr int kHintBonus = 1000;
constexpr float kNoDirection = 1e-10f;
constexpr float kNudgeReach = 18;
constexpr int kNudgesPerRound = 3;
constexpr float kNudgeOutSeconds = 0.3f, kNudgeBackSeconds = 0.2f, kNudgePause = 0.8f, kRoundPause = 2.5f;

}  // namespace

bool BaseItemController::IsDragged() const { return BoardController->CurrentMoveItem.Get() == this; }

bool BaseItemController::CanSwap() const {
  return itemData->ITEM_STATUS != ITEM_STATUS::COBWEBBED && itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON;
}

void BaseItemController::SetPlaceHolderParent(IHolder* holder) { placeHolderParent = holder; }

void BaseItemController::PutDownIn(IHolder& cell) {
  SetTranformParent(cell.GetTransform());
  GetNode().scale = Vec2{1};
  GetNode().blocksRaycasts = true;
  if (IsDragged()) BoardController->CurrentMoveItem = nullptr;
}

// The home cell is emptied if the item now has another point and the cell still holds it. An item
// put back where it began has equal points, so its cell keeps it; a cell already given to another
// item is left alone.
void BaseItemController::ClearHomeCell() {
  if (parentToReturnTo && parentToReturnTo->GetPoint() != Point() && parentToReturnTo->GetIItem() == this)
    parentToReturnTo->SetIItem(nullptr);
}

void BaseItemController::DoResetLocalPosition() {
  if (!parentToReturnTo) return;
  PutDownIn(*parentToReturnTo);
  parentToReturnTo->SetIItem(this);
  RemovePlaceHolder();
  IsDropInventory = false;
  DoMoveToCenter(false);
}

void BaseItemController::DoMoveToCenter(bool ShowEffect) {
  // Ending an earlier glide first gives the old cell its place back before raisedCell and
  // siblingIndex are overwritten. It also sets canTap, so the lock has to come after it.
  EndGlide();
  canTap = false;
  raisedCell = GetNode().Parent();
  siblingIndex = raisedCell->SiblingIndex();
  raisedCell->SetAsLastSibling();
  SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
  glide = tween::LocalMove(GetNode(), Vec2{0}, kGlideSeconds).SetEase(Ease::OutCubic).OnComplete([this, ShowEffect] {
    EndGlide();
    if (ShowEffect) EffectItemController->Flash(ITEM_EFFECT::effSpawn, EffectItemController::kBurstSeconds);
  });
}

void BaseItemController::EndGlide() {
  glide.Kill();
  canTap = true;
  // The number of cells may have shrunk during the glide, so the saved index is capped: 30 with 20
  // children becomes 19. A second call finds raisedCell empty and leaves the order alone.
  if (const Ref cell = std::exchange(raisedCell, nullptr))
    cell->SetSiblingIndex(std::min(siblingIndex, cell->Parent()->ChildCount() - 1));
}

void BaseItemController::ChangePointAfterDrag() {
  PutDownIn(*placeHolderParent);
  SetPoint(placeHolderParent->GetPoint());
  GetNode().SetLocalPosition(Vec2{0});
  SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
}

// The two cell references are cleared last, because the steps before still read them.
void BaseItemController::OnMoveToPlaceHolderParent() {
  ChangePointAfterDrag();
  placeHolderParent->SetIItem(this);
  ClearHomeCell();
  RemovePlaceHolder();
}

// The displaced item is read first, as the move overwrites what the target cell holds. It goes to
// the empty cell nearest to the target, which need not be the home cell.
void BaseItemController::OnSwap() {
  IItem& displaced = *placeHolderParent->GetIItem();
  OnMoveToPlaceHolderParent();
  // There is always one, since the home cell has just come free.
  IHolder& refuge = *BoardController->GetEmptyItemHolderNearest(Point());
  refuge.SetIItem(&displaced);
  displaced.SetPoint(refuge.GetPoint());
  displaced.RemovePlaceHolder();
  displaced.SetTranformParent(refuge.GetTransform());
  displaced.DoMoveToCenter(false);
  BoardController->CheckKillCanMergeAnimation(displaced);
  OnReSelectItem();
}

void BaseItemController::DropIntoInventory() {
  // Set first, so that ClearHomeCell sees that the item has left its cell.
  SetPoint(kInventoryPoint);
  ClearHomeCell();
  Store().AddItemInventory(itemData);
  itemData->InInventoryTimeStamp = Clock::Now();
  BoardController->OnShowInfo(nullptr);
  BoardController->CurrentSelectedItem = BoardController->CurrentMoveItem = nullptr;
  // An item that was being opened is stored as closed, so its opening does not carry on in the
  // inventory.
  if (itemData->UnlockStart == IngameItemData::kOpening) itemData->UnlockStart = IngameItemData::kClosed;
  OnRemove();
}

// The hint prefers merges that clear the board: into a cobweb, or beside a carton.
void BaseItemController::CalculatePriority() {
  const auto isSealed = [](IHolder* cell) {
    const ItemRecord neighbour = cell->GetChildIngameItemData();
    return neighbour && neighbour->ITEM_STATUS == ITEM_STATUS::SEAL_CARTON;
  };
  const ITEM_STATUS status = itemData->ITEM_STATUS;
  Priority = status == ITEM_STATUS::COBWEBBED || status == ITEM_STATUS::SEAL_TO_NONE ? kHintBonus : 0;
  // The result is 0, 1000 or 2000: several sealed neighbours still add the bonus once.
  if (std::ranges::any_of(BoardController->SideNeighbours(Point()), isSealed)) Priority += kHintBonus;
}

void BaseItemController::DOCanMergeAnimation(Vec2 direction) {
  if (!BoardController->AddItemDoCanMergeAnimation(*this)) return;
  // The squared length is compared, so a direction shorter than 0.00001 counts as none.
  if (glm::dot(direction, direction) < kNoDirection) return EffectItemController->PlayAnimationItemMergeOn();
  nudging.Stop();
  nudging = StartRoutine(NudgeToward(direction));
}

// Runs until it is stopped. The pause starts together with the move back, so 0.8 s holds 0.2 s of
// motion and 0.6 s of rest. A round of three takes 3 × 0.3 + 2 × 0.8 + 2.5 = 5 s, and a direction
// of (1, 0) moves the icon by 18.
Routine BaseItemController::NudgeToward(Vec2 direction) {
  for (int nudge = 1;; ++nudge) {
    tween::LocalMove(Icon->GetNode(), direction * kNudgeReach, kNudgeOutSeconds);
    co_await Seconds(kNudgeOutSeconds);
    tween::LocalMove(Icon->GetNode(), Vec2{0}, kNudgeBackSeconds);
    co_await Seconds(nudge % kNudgesPerRound == 0 ? kRoundPause : kNudgePause);
  }
}

void BaseItemController::KillCanMergeAnimation() {
  // The routine stops before the tweens are killed, or it could start another one. A killed tween
  // can leave the icon halfway, hence the reset of position and scale.
  nudging.Stop();
  Node& icon = Icon->GetNode();
  tween::Kill(icon);
  icon.SetLocalPosition(Vec2{0});
  icon.scale = Vec2{1};
  PlayRestingAnimation();
}

}  // namespace tavora
