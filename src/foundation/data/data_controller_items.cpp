/*
 * Looks up item and chain definitions in tables, and edits the item records that gameData holds
 * for the board, the inventory and the queue. Definitions are loaded on first use and then found
 * by ID, while board searches count or pick only items that are free. The inventory is sorted
 * again after each addition, by a value taken from the item's definition. Chest and bubble state
 * is kept as plain IDs.
 */
#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/data/tables.h"
#include "foundation/rewards/reward_flights.h"

namespace tavora {
namespace {

constexpr int kLevelsPerChain = 1000;

auto IsFreeItem(const std::string& id) {
  // The predicate holds the id by reference, so it must not outlive the string it was made from.
  return [&id](const ItemRecord& item) { return item->ID == id && item->IsFree(); };
}

}  // namespace

const ItemDataBase* DataController::GetItemDataBase(const std::string& ID) {
  // Loaded without Links(), because Links() calls this method to get the items and would otherwise
  // go round in a circle.
  if (ItemDataBases.empty()) ItemDataBases = Load(tables::kItems);
  return FindBy(ItemDataBases, &ItemDataBase::ID, ID);
}

const KeyValueMaxLevel* DataController::GetInfoMaxLevel(int ID) {
  if (ListInfoMaxLevel.empty()) ListInfoMaxLevel = Load(tables::kChains, Links());
  // A key that does not parse as a number matches no ID.
  for (const KeyValueMaxLevel& chain : ListInfoMaxLevel)
    if (ParseNumber<int>(chain.Key) == ID) return &chain;
  return nullptr;
}

int DataController::GetCurrentUnlockItemLevel(int ID) const {
  for (const KeyValue& chain : gameData.CurrentUnlockItemLevel)
    if (ParseNumber<int>(chain.Key) == ID) return ParseNumber<int>(chain.Value).value_or(0);
  return 0;
}

int DataController::GetItemValue(const IngameItemData& iid) {
  const ItemDataBase* definition = GetItemDataBase(iid.ID);
  // Type 3 at level 12 gives 3012, so items group by type and then by level while levels stay
  // below 1000. An item without a definition gets 0.
  return definition ? Utils::Saturated(1.0 * definition->ItemTypeID * kLevelsPerChain + definition->ItemLevel) : 0;
}

int DataController::CountItem(const std::string& ItemID) const {
  return static_cast<int>(std::ranges::count_if(gameData.IIDOnBoard, IsFreeItem(ItemID)));
}

ItemRecord DataController::GetRandomIngameItemData(const std::string& ID) const {
  ItemRecords candidates;
  std::ranges::copy_if(gameData.IIDOnBoard, std::back_inserter(candidates), IsFreeItem(ID));
  return candidates.empty() ? nullptr : ToolHelper::GetRandomInList(candidates);
}

std::string DataController::GetAmountItemInventory() const {
  return fmt::format("{}/{}", gameData.IIDInInventory.size(), gameData.InventorySlot);
}

void DataController::AddItemInventory(ItemRecord iid) {
  gameData.IIDInInventory.push_back(std::move(iid));
  // Items of equal value keep the order in which they came. The record must not be null, as its ID
  // is read for the sort.
  std::ranges::stable_sort(gameData.IIDInInventory, {}, [this](const ItemRecord& item) { return GetItemValue(*item); });
}

void DataController::AddItemInQueue(ItemRecord iid, bool autoInit) {
  gameData.ListItemInQueue.push_back(std::move(iid));
  if (autoInit) RefreshQueueButton();
}

// Taking the record by value keeps it unchanged during the erase, even when the caller passes an
// element of the queue itself.
void DataController::RemoveItemInQueue(ItemRecord iid) {
  std::erase(gameData.ListItemInQueue, iid);
  RefreshQueueButton();
}

void DataController::SetCurrentUnlockChest(const std::string& InstanceID) {
  gameData.CurrentUnlockChest = InstanceID;
  // An empty ID means that no chest is being unlocked, so the others may open again. There may be
  // no board at this moment.
  if (auto* board = GamePlayController::TryInstance()) board->EnableAllChestCanOpen(InstanceID.empty());
}

void DataController::CheckCurrentUnlockChest(const std::string& InstanceID) {
  if (InstanceID == gameData.CurrentUnlockChest) SetCurrentUnlockChest("");
}

std::vector<int> DataController::GetListLinkedItemTypeID(int ItemTypeID) const {
  std::vector<int> linked;
  // Links are read from value to key only: an entry with key 5 and value 7 yields 5 when asked for
  // 7, and nothing when asked for 5.
  for (const KeyValue& link : DoubleBubbleConfig.LinkedItemTypeID)
    if (link.GetValueToInt() == ItemTypeID) linked.push_back(link.GetKeyToInt());
  return linked;
}

bool DataController::IsContainInListBubbleID(const std::string& ID) const { return Contains(listBubbleID, ID); }

void DataController::RemoveListBubbleID(const std::string& ID) {
  // One call removes one occurrence, so an ID listed twice is still found afterwards.
  if (const auto first = std::ranges::find(listBubbleID, ID); first != listBubbleID.end()) listBubbleID.erase(first);
}

}  // namespace tavora
