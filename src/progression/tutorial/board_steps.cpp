/*
 * Runs the tutorial steps that wait for a merge, a drop into the inventory, spawned items or a
 * closed reward popup. Begin picks the cells, subscribes through Listen and shows a drag or
 * markers, and Handle moves on when the awaited message arrives. A step that cannot be done goes
 * next by itself: the drags test this in Update, and the source counts taps without a drop.
 * Leaving a step runs OnDisable, which must undo the subscriptions, the lifted nodes and the
 * inventory lock.
 */
#include "progression/tutorial/board_steps.h"

#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "engine/engine.h"
#include "foundation/core/animation_utilities.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "progression/tutorial/board_targets.h"
#include "progression/tutorial/tutorial.h"

namespace tavora {
namespace {

constexpr float kHandDelay = 0.5f, kHandMoveSeconds = 1.25f, kHandPeriod = 1.9f;
// Longer than the inventory takes to announce a drop.
constexpr float kPatienceSeconds = 1;
// The first tap only selects. After this many in vain the source is empty, or the energy or the board's room is.
constexpr int kMostTapsWithoutDrop = 4;
// From the button's lower left corner to its basket.
constexpr Vec2 kInventoryHandOffset{0.8f, 0.8f};

void LogGuideStep(const char* step) { FirebaseServiceController::Instance().LogUserGuideByStep(step); }

bool HoldsMovable(const Ref<IHolder>& cell) {
  const ItemRecord item = cell->GetChildIngameItemData();
  return item && item->CanMove();
}

// The cell must hold an item, which is true of the mergeable cells it is used on.
bool HoldsCobweb(const Ref<IHolder>& cell) {
  return cell->GetChildIngameItemData()->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
}

}  // namespace

void BoardTutorialState::Listen(RuxMessageType type) {
  heard.push_back(type);
  MessageManager::Instance().AddSubcriber(type, *this);
}

void BoardTutorialState::StopListening() {
  // The list is emptied before the loop, so a second call, as when OnDisable follows Handle,
  // removes nothing twice.
  for (const RuxMessageType type : std::exchange(heard, {})) MessageManager::Instance().RemoveSubcriber(type, *this);
}

Routine BoardTutorialState::GoNextAfterRewardPopup() {
  // Looked up once: a popup that opens later is not awaited, and with none open the step goes next
  // without waiting.
  const Ref rpc = FindInScenes<RewardPanelController>();
  Tutorial::Of(*this).StandAside(true);
  while (rpc && !rpc->isClose) co_await NextFrame();
  Tutorial::Of(*this).StandAside(false);
  Machine().Next();
}

// Drags.

void DragTutorialState::ShowDrag(Node& to, Vec2 goal) {
  showing = true;
  // Goes backwards, so the cell where the drag begins is lifted after the other cells. In a merge
  // the target is one of these cells too and is lifted twice, so Lift must bear repeated calls.
  for (auto cell = activeHolders.rbegin(); cell != activeHolders.rend(); ++cell)
    Tutorial::Of(*this).Lift((*cell)->GetTransform());
  Tutorial::Of(*this).Lift(to);
  StartRoutine(MoveHand(activeHolders.front()->GetTransform(), to, goal));
}

Routine DragTutorialState::MoveHand(Ref<Node> from, Ref<Node> to, Vec2 goal) {
  Node& hand = handTutorial->GetNode();
  while (true) {
    PlaceMarkers({fromLight}, *from);
    PlaceMarkers({toLight}, *to);
    hand.SetActive(true);
    hand.SetPosition(from->Center());
    handTutorial->PlayAnimation("press", false);
    handTutorial->AddAnimation("idle", true, 0);
    tween::Move(hand, goal, kHandMoveSeconds).SetDelay(kHandDelay).SetEase(Ease::InBack).InRealTime();
    // The move ends after 0.5 + 1.25 = 1.75 seconds, which leaves the hand 0.15 seconds at the
    // goal before the next round puts it back.
    co_await RealSeconds(kHandPeriod);
  }
}

void DragTutorialState::HideDrag() {
  // Does nothing unless a drag is showing, so Handle and OnDisable may both call it.
  if (!std::exchange(showing, false)) return;
  StopAllRoutines();
  Tutorial::Of(*this).LowerAll();
}

void DragTutorialState::Update() {
  if (!showing) return;
  // A dragged item leaves its cell, and would pass under the dimming.
  const Ref<IItem> dragged = GamePlayController::Instance().CurrentMoveItem;
  if (dragged) Tutorial::Of(*this).Lift(dragged->GetTransform());
  // Any frame with an item in hand or a possible drag starts the count again. With frames of 0.25
  // seconds, four impossible ones reach 1.0 and still wait, and the fifth skips the step.
  impossibleFor = dragged || CanBeDone() ? 0 : impossibleFor + Time().realDelta;
  if (impossibleFor > kPatienceSeconds) Machine().Next();
}

void DragTutorialState::OnDisable() {
  StopListening();
  HideDrag();
}

Routine MergeEventListenerTutorial::Begin() {
  co_await NextFrame();
  // Must be filled before CanBeDone, which counts only cells listed here. Its yes also guarantees
  // the two cells and the movable item that the swaps below rely on.
  activeHolders = MergeableCells(itemId);
  if (!CanBeDone()) co_return Machine().Next();
  mergeId = Store().GetItemDataBase(itemId)->MergeID;
  Listen(RuxMessageType::OnItemMerged);
  // The movable item goes first, as the hand starts there, and a cobwebbed one goes second as the
  // partner. Free A, free B and cobwebbed C become A, C, B, so the hand drags A onto C.
  std::iter_swap(activeHolders.begin(), std::ranges::find_if(activeHolders, HoldsMovable));
  if (const auto cobweb = std::ranges::find_if(activeHolders, HoldsCobweb); cobweb != activeHolders.end())
    std::iter_swap(activeHolders.begin() + 1, cobweb);
  Node& partner = activeHolders[1]->GetTransform();
  ShowDrag(partner, partner.Center());
}

bool MergeEventListenerTutorial::CanBeDone() const {
  std::vector<Ref<IHolder>> cells = MergeableCells(itemId);
  std::erase_if(cells, [this](const auto& cell) { return std::ranges::count(activeHolders, cell) == 0; });
  return cells.size() >= 2 && std::ranges::any_of(cells, HoldsMovable);
}

void MergeEventListenerTutorial::Handle(const Message& message) {
  if (message.Get<std::string>() != mergeId) return;
  if (mergeId == item_id::kIceTray) LogGuideStep("3_merge_1stItem");
  StopListening();
  // HideDrag stops all routines of this step, so it has to come before the one started below. It
  // also ends the checks in Update, which would otherwise skip the step while the popup is open.
  HideDrag();
  StartRoutine(GoNextAfterRewardPopup());
}

Routine DropInventoryTutorial::Begin() {
  co_await NextFrame();
  GamePlayController& board = GamePlayController::Instance();
  Tutorial::Of(*this).SuspendBoardHint(true);
  const IItem* item = board.GetItemControllerByItemID(item_id::kIceTray, ITEM_STATUS::NONE);
  if (!item) item = board.GetAnItemCanDropIntoInventory();
  if (!item || !Store().CanPutItemInInventory()) co_return Machine().Next();
  activeHolders.emplace_back(board.GetItemHolder(item->GetIngameItemData()->Point));
  Listen(RuxMessageType::OnTutorial20000000);
  // The button is about to be lifted, and its panel would open under the dimming.
  Tutorial::AllowInventoryClick(false);
  Node& button = *board.BtnInventory;
  // The offset is added after the change to world units: a corner at (2, -4) sends the hand to
  // (2.8, -3.2).
  ShowDrag(button, button.ToWorld() * button.LocalRect().min + kInventoryHandOffset);
}

// Update asks only while a drag is showing, and by then Begin has put the item's cell in the list.
bool DropInventoryTutorial::CanBeDone() const { return HoldsMovable(activeHolders.front()); }

void DropInventoryTutorial::Handle(const Message&) {
  LogGuideStep("8_storagebox_try");
  Machine().Next();
}

void DropInventoryTutorial::OnDisable() {
  DragTutorialState::OnDisable();
  // Both are restored whichever way the step ends, also when Begin skipped it after suspending the
  // hint.
  Tutorial::Of(*this).SuspendBoardHint(false);
  Tutorial::AllowInventoryClick(true);
}

// Taps on a source.

Routine MergeSpawnEventListener::Begin() {
  if (GamePlayController::Instance().GetItemHoldersContainItem(itemId).empty()) co_return Machine().Next();
  Listen(RuxMessageType::OnItemSpawned);
  co_await NextFrame();
  const std::vector<Ref<IHolder>> sources = MergeableCells(itemId);
  if (sources.empty()) co_return Machine().Next();
  activeHolder = sources.back();
  currentCount = 0;
  PlaceMarkers({focusFrame, iteractBtn}, activeHolder->GetTransform());
}

void MergeSpawnEventListener::OnClickItem() {
  // Counted before the tap, because a drop announced during the tap sets the count back to 0 in
  // Handle.
  ++tapsSinceDrop;
  TapCell(activeHolder);
  // The tap itself may have ended the step through Handle. Without the check for being active, a
  // second Next could skip the step that follows.
  if (tapsSinceDrop >= kMostTapsWithoutDrop && ActiveAndEnabled()) Machine().Next();
}

void MergeSpawnEventListener::Handle(const Message& message) {
  if (message.Get<std::string>() != spawnId) return;
  tapsSinceDrop = 0;
  // With 2 required, the first drop makes the count 1 and returns, and the second goes next. Drops
  // of other items return earlier and leave the count of vain taps as it is.
  if (++currentCount != numberRequired) return;
  if (itemId == item_id::kFridge) LogGuideStep("4_tap_fridge");
  Machine().Next();
}

}  // namespace tavora
