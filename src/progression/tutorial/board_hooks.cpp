/*
 * Lets a board tutorial point at live items and controls and act on them through buttons of its
 * own. The focus hooks search for a cell and frame it, while the marker hooks remember an item's
 * InstanceID and look the item up again at each use. Click handlers pass the tap on, and many then
 * move the tutorial along with EndStep. The plain components near the end forward taps without
 * ending a step.
 */
#include "progression/tutorial/board_hooks.h"

#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "board/scene/tutorial_ids.h"
#include "economy/offers/buy_energy_controller.h"
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/display_item.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/new_task_ui_item_controller.h"
#include "progression/tutorial/board_targets.h"
#include "progression/tutorial/dialog_steps.h"
#include "progression/tutorial/forward_to.h"
#include "progression/tutorial/tutorial.h"

namespace tavora {
namespace {

constexpr float kMarkerDelay = 0.5f;
constexpr int kQueuePresses = 2;
constexpr const char* kBreakBubbleTutorial = "16100000";

}  // namespace

void BoardHook::EndStep() { GetNode().Get<GreetingTutorialState>()->OnClickChangeState(); }

Routine ItemFocusTutorial::Focus() {
  if (!FindCell()) co_return EndStep();
  co_await NextFrame();
  // Searched again rather than kept from before the wait, as the board may have changed within
  // that frame. Taps later go to this cell.
  activeHolder = FindCell();
  if (!activeHolder) co_return EndStep();
  PlaceMarkers({focusFrame, iteractBtn}, activeHolder->GetTransform());
}

void ItemFocusTutorial::OnClickItem() { TapCell(activeHolder); }

IHolder* MergeItemFocusTutorial::FindCell() const {
  const std::vector<Ref<IHolder>> cells = MergeableCells(itemId);
  // Of several mergeable cells the last is framed. MergeSpawnEventListener picks its source in the
  // same way.
  return cells.empty() ? nullptr : cells.back().Get();
}

IHolder* BubbleItemFocusTutorial::FindCell() const {
  for (const Ref<IHolder>& cell : GamePlayController::Instance().ItemHolders)
    if (const ItemRecord item = cell->GetChildIngameItemData(); item && item->IsBubble()) return cell.Get();
  return nullptr;
}

// Views are pooled, so the item is remembered by its record.
bool ItemMarkerTutorial::Mark(ITEM_STATUS status) {
  const IItem* it = GamePlayController::Instance().GetItemControllerByItemID(ItemID, status);
  if (it) instanceID = it->GetIngameItemData()->InstanceID;
  // Started whether or not an item was found, so a caller that ignores the answer still leaves the
  // rest to ShowMarkers.
  StartRoutine(ShowMarkers());
  return it != nullptr;
}

IItem* ItemMarkerTutorial::Item() const { return GamePlayController::Instance().GetItemController(instanceID); }

Routine ItemMarkerTutorial::ShowMarkers() {
  co_await Seconds(kMarkerDelay);
  Tutorial::Of(*this).SuspendBoardHint(true);
  if (const IItem* it = Item()) {
    // The cell is read from the item's record only now, after the delay, so the markers land where
    // the item lies at this moment.
    const IHolder* cell = GamePlayController::Instance().GetItemHolder(it->GetIngameItemData()->Point);
    co_return PlaceMarkers(tfResetPosition, cell->GetTransform());
  }
  // The item is gone, so nothing may stay marked, and the step ends instead of waiting for a tap
  // that has no target.
  for (const Ref<Node>& marker : tfResetPosition) marker->SetActive(false);
  EndStep();
}

void ItemMarkerTutorial::TapItem() {
  if (IItem* it = Item()) it->OnSelectItem(true);
}

// Each tap looks the item up anew, so the second does nothing if the first made the item leave the
// board.
void TapHereTutorial::OnClickOnItem() {
  TapItem();
  TapItem();
}

void TapHereTutorial::ResetIgnoreLoopTutorial() { Tutorial::Of(*this).SuspendBoardHint(false); }

void BreakDoubleBubbleTutorial::Start() {
  // Without a double bubble the whole tutorial ends, not just this step. TapHereTutorial ignores
  // the same answer and leaves it to ShowMarkers to end the step.
  if (!Mark(ITEM_STATUS::DOUBLE_BUBBLE)) Tutorial::Of(*this).End();
}

void BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick() {
  ForwardTo(&InfoDetailController::OnBtnUnlockClick);
  EndStep();
  Store().AddDoneTutorial(kBubbleTutorial);
}

void GetItemFromInventoryTutorial::Start() {
  // The same hook also serves steps outside the inventory tutorial, which must neither end on an
  // empty inventory nor suspend the hint here.
  if (!isGetItemFromInventoryTutorial) return;
  if (Store().GetGameData().IIDInInventory.empty()) return Tutorial::Of(*this).End();
  Tutorial::Of(*this).SuspendBoardHint(true);
}

void GetItemFromInventoryTutorial::OnBtnInventoryClick() {
  // The tap came from the tutorial's button, so the real one gets a blank pointer event.
  ForwardTo(&InventoryHolder::OnPointerClick, PointerEvent{});
  EndStep();
  if (isGetItemFromInventoryTutorial) FirebaseServiceController::Instance().LogUserGuideByStep("12_takeitem_level2");
}

void GetItemFromInventoryTutorial::OnItemClick() {
  const auto* panel = FindInScenes<InventoryPanelController>();
  // Takes the first item cell found under the panel's content. If the panel is closed or has no
  // such cell, the step still ends and the board hint still resumes.
  if (auto* firstCell = panel ? panel->TaskContent->GetInChildren<InventoryItemController>() : nullptr)
    firstCell->OnItemClick();
  EndStep();
  Tutorial::Of(*this).SuspendBoardHint(false);
}

void GetItemFromInventoryTutorial::OnBtnUnlockChestClick() {
  ForwardTo(&InfoDetailController::OnBtnBtnOpenChestClick);
  EndStep();
}

void QueueItemTutorial::Start() {
  if (!FindInScenes<ItemInQueueController>()) EndStep();
}

void QueueItemTutorial::OnClickQueueItem() {
  ForwardTo(&ItemInQueueController::OnClick);
  // Compares for equality, so the step ends once: press 1 leaves the count at 1, press 2 ends it,
  // and a third would not end it again. Presses count even when there is no queue to forward to.
  if (++count == kQueuePresses) EndStep();
}

void RechargeTutorial::OnClickBtnRecharge() {
  ForwardTo(&InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp);
  EndStep();
}

void RechargeTutorial::OnClickBtnRechargeGem() {
  ForwardTo(&BuyEnergyController::OnBtngemClick);
  EndStep();
}

void ItemInformationTutorial::OnClickOpenChest() { ForwardTo(&InfoDetailController::OnBtnBtnOpenChestClick); }

void ItemInformationTutorial::OnClickBreakBubble() {
  Store().AddDoneTutorial(kBreakBubbleTutorial);
  ForwardTo(&InfoDetailController::OnBtnUnlockClick);
}

void MergeGamePlayTutorial::OnClickTaskBtn() { ForwardTo(&GamePlayState::OnClickTaskBtn); }

void MergeGamePlayTutorial::OnClickInventoryBtn() {
  // Opens the panel through the button's reference to it, without sending the button a click as
  // OnBtnInventoryClick does.
  if (const auto* button = FindInScenes<InventoryHolder>()) button->ipc->OnShow();
}

Node* ShowOrderInfoController::FirstOrderSlot() {
  const auto* strip = FindInScenes<NewTaskUIController>();
  // The emptiness tests come before each front(), which must not be called on an empty vector.
  if (!strip || strip->taskItemControllers.empty()) return nullptr;
  const auto& slots = strip->taskItemControllers.front()->TaskRequireItems;
  return slots.empty() || !slots.front() ? nullptr : &slots.front()->GetNode();
}

void ShowOrderInfoController::Start() { Tutorial::Of(*this).SuspendBoardHint(true); }

void ShowOrderInfoController::OnShowOrderClick() {
  // Looked up at the time of the tap, since the orders may have changed since the step began. With
  // no slot or button nothing is pressed, but the hint resumes and the step is logged.
  const Node* slot = FirstOrderSlot();
  if (auto* button = slot ? slot->GetInChildren<Button>() : nullptr) button->Click();
  Tutorial::Of(*this).SuspendBoardHint(false);
  FirebaseServiceController::Instance().LogUserGuideByStep("13_taporder_level2");
}

}  // namespace tavora
