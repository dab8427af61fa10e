/*
 * Keeps the board's two parallel lists, item records and their views, in step as items are added,
 * and tracks the highest level reached in each chain. `InitInGameData` must come first, since the
 * record lists are pointers into storage that the caller owns. Spawning lists the record, which
 * may trigger a save, and then takes a view from the pool.
 */
#include "board/grid/board_controller.h"

#include "engine/core/strings.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/smart_pool.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr float kMoveLockSeconds = 0.5f;
constexpr float kSubDropDelay = 0.05f;
constexpr int kAdditionsPerSave = 6;

}  // namespace

void BoardController::InitInGameData(ItemRecords& onBoard, ItemRecords& inQueue, ItemRecords& inInventory,
                                     std::vector<KeyValue>& unlockLevels, std::vector<InitItemIDs>& firstDrops) {
  // Once the board is built, later calls are ignored and the first lists stay bound, so those must
  // outlive their use here.
  if (isInit) return;
  IIDOnBoard = &onBoard;
  ListItemInQueue = &inQueue;
  IIDInInventory = &inInventory;
  CurrentUnlockItemLevel = &unlockLevels;
  ListInitItemIDs = &firstDrops;
}

void BoardController::SetGlobalMove(bool value) {
  _GlobalMove = value;
  if (!value) Invoke(RealSeconds(kMoveLockSeconds), [this] { _GlobalMove = true; });
}

IItem& BoardController::PlaceItemView(const ItemRecord& iid, IHolder& ih) {
  IItem& view = *SmartPool::Instance().Spawn(pfIem, ih.GetTransform()).Get<IItem>();
  ih.SetIItem(&view);
  view.SetUpData(iid);
  ItemControllers.push_back(view);
  return view;
}

IItem* BoardController::SpawnItemController(ItemRecord iid, IHolder& ih, Vec2 position) {
  // The cell is written before the record is listed, because listing may save at once.
  iid->Point = ih.GetPoint();
  AddIngameItemData(iid);
  IItem& view = PlaceItemView(iid, ih);
  view.GetTransform().SetPosition(position);
  view.DOSpawnAnimation();
  view.DoMoveToCenter(iid->IsFree());
  return &view;
}

void BoardController::SpawnItemController(const std::string& id, IHolder& ih, Vec2 position, ITEM_STATUS status) {
  if (id.empty()) return;
  const auto record = std::make_shared<IngameItemData>(id, ih.GetPoint());
  record->ITEM_STATUS = status;
  SpawnItemController(record, ih, position);
}

void BoardController::AddIngameItemData(const ItemRecord& iid) {
  // Compares shared pointers, not contents: a record that is already listed is neither added nor
  // counted again.
  if (std::ranges::count(*IIDOnBoard, iid) > 0) return;
  IIDOnBoard->push_back(iid);
  // Only free records raise a chain's level, and one whose chain is already known does not count
  // toward the next save.
  if (iid->IsFree() && !RecordChainLevel(*iid)) return;
  // The first five counted additions return here; the sixth saves and starts the count again.
  if (++countSave < kAdditionsPerSave) return;
  countSave = 0;
  Store().SaveData(false);
}

// True when the chain is seen for the first time.
bool BoardController::RecordChainLevel(const IngameItemData& iid) {
  const ItemDataBase* definition = Store().GetItemDataBase(iid.ID);
  if (!definition) return false;
  for (KeyValue& chain : *CurrentUnlockItemLevel) {
    if (ParseNumber<int>(chain.Key) != definition->ItemTypeID) continue;
    // The level never falls: with 4 stored, an item of level 2 leaves 4 and one of level 6 makes
    // it 6.
    chain.Value = std::to_string(std::max(GetCurrentUnlockItemLevel(definition->ItemTypeID), definition->ItemLevel));
    return false;
  }
  CurrentUnlockItemLevel->push_back({std::to_string(definition->ItemTypeID), std::to_string(definition->ItemLevel)});
  return true;
}

int BoardController::GetCurrentUnlockItemLevel(int ItemTypeID) const {
  return Store().GetCurrentUnlockItemLevel(ItemTypeID);
}

void BoardController::DestroyItem(ItemRecord iid) {
  IItem* view = GetItemController(iid->InstanceID);
  // A record without a view is left as it is, and no change is announced.
  if (!view) return;
  view->OnRemove();
  Send(RuxMessageType::OnItemOnBoardChange);
}

void BoardController::CheckItemOnBoardTask() {
  for (const Ref<IItem>& view : ItemControllers) view->CheckTaskComplete();
}

void BoardController::CheckSubTypeDrop() { StartRoutine(DropSubTypesSoon()); }

// The size is read again on each pass, so views that join during the loop get their turn too.
Routine BoardController::DropSubTypesSoon() {
  co_await Seconds(kSubDropDelay);
  // By index, since the drops join the list.
  for (size_t i = 0; i < ItemControllers.size(); ++i) ItemControllers[i]->CheckSubTypeDrop();
}

void BoardController::OnUseItemSpeedUp(int seconds) { GlobalTimer::Instance().OnAddTime(seconds); }

void BoardController::OnDeselectCurrentItem() {
  if (CurrentSelectedItem) CurrentSelectedItem->OnDeselectItem();
}

}  // namespace tavora
