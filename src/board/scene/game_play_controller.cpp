/*
 * Sets up the board and keeps it running. Start gathers the cells and joins the one-second timer;
 * InitGameBoard binds the save record and on its first run places the saved items, pauses, then
 * moves those without a cell of their own to the reward queue. After that OnTick looks for merges,
 * saves and regenerates energy, and newly spawned views can start tutorials. The record is also
 * saved on pause, loss of focus and quit.
 */
#include "board/scene/game_play_controller.h"

#include "board/grid/item_holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "board/items/item_clocks.h"
#include "board/scene/retention_properties.h"
#include "economy/ads/player_classify_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/new_task_ui_controller.h"

namespace tavora {
namespace {

constexpr float kBuildPauseSeconds = 0.1f;
constexpr int kFirstLevelWithInventory = 2;
constexpr int kLastLevelWithQueueHint = 5;

}  // namespace

void GamePlayController::Start() {
  if (!TryInstance()) BecomeInstance();
  ResourceHelper::Instance().BoardController = this;
  for (ItemHolder* cell : itemHoldersContain->GetAllInChildren<ItemHolder>()) ItemHolders.push_back(cell);
  CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
  UpdateRetentionProperties(PlayerClassifyController::Instance().GetPlayerType());
  GlobalTimer::Instance().SubcribeITimer(*this);
}

Routine GamePlayController::InitGameBoard() {
  GameData& record = Store().GetGameData();
  InitInGameData(record.IIDOnBoard, record.ListItemInQueue, record.IIDInInventory, record.CurrentUnlockItemLevel,
                 record.ListInitItemIDs);
  BtnInventory->SetActive(Store().Level() >= kFirstLevelWithInventory);
  // Later calls rebind the record and refresh the orders but skip the placing, which
  // FinishBuilding marks as done.
  if (!isInit) {
    const ItemRecords homeless = PlaceSavedItems();
    co_await Seconds(kBuildPauseSeconds);
    FinishBuilding(homeless);
  }
  NewTaskUIController->SetUpData();
}

ItemRecords GamePlayController::PlaceSavedItems() {
  ItemRecords homeless;
  // A copy, since a view replaces a record that has no definition.
  for (const ItemRecord& item : ItemRecords(*IIDOnBoard)) {
    IHolder* cell = GetItemHolder(item->Point);
    // Of two records for the same cell, the first gets it; the second finds another record there
    // and becomes homeless, as does one whose point is no cell. A record that is already in its
    // cell is left alone.
    if (cell && cell->IsEmptyHolder())
      PlaceItemView(item, *cell);
    else if (!cell || cell->GetChildIngameItemData() != item)
      homeless.push_back(item);
  }
  return homeless;
}

void GamePlayController::FinishBuilding(const ItemRecords& homeless) {
  for (const ItemRecord& item : homeless) {
    LogInfo("Same Posision: {}", item->Point.ToString());
    Store().AddItemInQueue(item, true);
    Store().RemoveIngameItemData(item);
  }
  // Has to follow the moves above, since it hides the button's place while the queue is empty.
  InitInQueueItem();
  CheckSubTypeDrop();
  isInit = true;
  OnDeselectCurrentItem();
  CurrentSelectedItem = nullptr;
  RerangeIHChildIndex();
  OnShowInfo(nullptr);
}

void GamePlayController::RerangeIHChildIndex() {
  // Moving each cell to the end in turn leaves the siblings in the order of ItemHolders.
  for (const Ref<IHolder>& cell : ItemHolders) cell->GetTransform().SetAsLastSibling();
}

void GamePlayController::OnTick() {
  // While an item is being moved the counter runs on below zero, so an overdue check comes on the
  // first tick after the move ends instead of a full interval later.
  if (--CheckCanMergeTime <= 0 && !CurrentMoveItem) {
    CheckCanMerge();
    CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
  }
  if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) {
    CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
    Store().SaveData(false);
  }
  Store().RegenerateEnergy(DataController::EnergyDriver::Board);
  CheckItemDoCanMergeAnimation();
}

IItem* GamePlayController::SpawnItemController(ItemRecord iid, IHolder& ih, Vec2 position) {
  // The view comes first, because the inventory tutorial compares the number of views with the
  // number of cells.
  IItem* view = BoardController::SpawnItemController(iid, ih, position);
  StartTutorialsFor(*iid);
  Send(RuxMessageType::OnItemOnBoardChange);
  if (Store().Level() <= kLastLevelWithQueueHint && goInQueue && !GetRandomEmptyItemHolder())
    goInQueue->Get<ItemInQueueController>()->SetHandTutOff();
  return view;
}

std::string GamePlayController::GetInitItemID(const std::string& RootID) {
  // Entries that have run out are passed over. With drops "a" and "b" left, this call returns "a"
  // and the next one "b"; once no entry of that root has any left, the answer is empty.
  const auto script = std::ranges::find_if(*ListInitItemIDs, [&RootID](const InitItemIDs& entry) {
    return entry.ItemIDRoots == RootID && !entry.DropIDs.empty();
  });
  if (script == ListInitItemIDs->end()) return "";
  std::string id = std::move(script->DropIDs.front());
  script->DropIDs.erase(script->DropIDs.begin());
  return id;
}

void GamePlayController::InitInQueueItem() {
  if (goInQueue) return goInQueue->Get<ItemInQueueController>()->UpDateNumber();
  const ItemRecords& queue = Store().GetGameData().ListItemInQueue;
  Node& place = *UIController::Instance().tfInQueue;
  place.SetActive(!queue.empty());
  if (queue.empty()) return;
  auto& button = Instantiate<ItemInQueueController>(ResourceHelper::Instance().pfInQueueItem, place);
  goInQueue = button.GetNode();
  button.SetUpData(queue.front());
}

void GamePlayController::EnableAllChestCanOpen(bool enable) {
  for (const Ref<IItem>& view : ItemControllers)
    if (view->GetItemDataBase()->ItemType == item_kind::kChest) view->SetEnableCanOpenChest(enable);
}

void GamePlayController::CheckShowOfferHourglass() {
  const auto isChargedGenerator = [](const ItemRecord& item) {
    const ItemDataBase* definition = Store().GetItemDataBase(item->ID);
    return item->CurrentItemCandrop > 0 && definition && definition->ItemType == item_kind::kGenerator;
  };
  // A generator counts if it has at least one charge and a known definition; a board without items
  // also brings the offer.
  if (HourglassCanvas && std::ranges::none_of(*IIDOnBoard, isChargedGenerator)) Instantiate(HourglassCanvas);
}

void GamePlayController::OnShowInfo(ItemRecord iid) { UIController::Instance().OnShowInfo(iid); }

void GamePlayController::OnReShowInfo(ItemRecord iid) {
  UIController::Instance().InfoDetailController->ReSetUpData(iid);
}

void GamePlayController::OnApplicationPause(bool paused) {
  // A paused mobile app may be ended without a further call, so this can be the last chance to
  // save.
  if (paused) Store().SaveData(false);
}

void GamePlayController::OnApplicationFocus(bool focused) {
  if (focused) {
    for (const Ref<IItem>& view : ItemControllers) view->DoResetLocalPosition();
    return;
  }
  LogInfo("focusStatus {}", focused);
  Store().SaveData(false);
}

void GamePlayController::OnApplicationQuit() { Store().SaveData(false); }

}  // namespace tavora
