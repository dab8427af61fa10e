/*
 * Hands out the daily orders, one to an item type, and replaces them when they are done or run out
 * of time. Each pass first collects what the main orders require, because the choice rests on it:
 * an order whose conditions name a main chain is left out, and one whose rewards help a main order
 * is preferred. The game data holds just an id and a start time for each order; the rest is looked
 * up in the loaded table.
 */
#include "progression/orders/daily_tasks_manager.h"

#include "board/items/item_data_base.h"
#include "board/scene/game_play_controller.h"
#include "engine/core/strings.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tables.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/new_task_ui_controller.h"

namespace tavora {
namespace {

constexpr size_t kMostDailyOrders = 6;
constexpr int kEasiestSet = 1, kHardestSet = 12;
// A group with more sets than this starts the day three to five sets below its hardest.
constexpr int kSetsOfAShortGroup = 5;
constexpr int kLeastHeadroom = 3, kMostHeadroom = 5;

std::vector<DailyOrder>& Entries() { return Store().GetGameData().ListCurrentDailyTasks; }

DailyOrder AssignedNow(const DailyGameTask& record) { return {record.GameTask.TaskID, Clock::Now()}; }

int StartingSet(const std::vector<const DailyGameTask*>& group) {
  // The group must not be empty. Range leaves out its upper bound, hence the + 1 below. With a
  // hardest set of 10 the start is 5, 6 or 7; with 6 it is 1, 2 or 3, so it never falls below the
  // easiest.
  const int hardest = std::ranges::max(group, {}, &DailyGameTask::SetNo)->SetNo;
  return hardest <= kSetsOfAShortGroup ? kEasiestSet : hardest - Rng().Range(kLeastHeadroom, kMostHeadroom + 1);
}

void RefreshBoard() {
  auto* board = GamePlayController::TryInstance();
  if (!board) return;
  board->CheckItemOnBoardTask();
  if (board->NewTaskUIController) board->NewTaskUIController->ResetCurrentDailyTasks();
}

}  // namespace

void DailyTasksManager::PrepareGameData() { ListDailyGameTask = Load(tables::kDailyOrders, Store().Links()); }

const DailyGameTask* DailyTasksManager::GetDailyGameTaskData(const std::string& TaskID) const {
  for (const DailyGameTask& record : ListDailyGameTask)
    if (record.GameTask.TaskID == TaskID) return &record;
  return nullptr;
}

void DailyTasksManager::ResetNewDayData() {
  Store().GetGameData().BuyEnergyByGem = 0;
  ResetDailyTask();
  DailyMissionsController::Instance().ReSetDailyMissions();
}

void DailyTasksManager::ResetDailyTask() {
  // Emptied first, so that no type counts as taken.
  Entries().clear();
  AddNewListCurrentDailyTasks(UnlockedGroupsWithoutOrder());
}

void DailyTasksManager::CheckNewDailyUnlock() {
  // Must come first: UnlockedGroupsWithoutOrder relies on finding a record for each entry.
  DropUnknownEntries();
  if (Entries().size() != kMostDailyOrders) AddNewListCurrentDailyTasks(UnlockedGroupsWithoutOrder());
}

// A new remote table may no longer hold a saved order.
void DailyTasksManager::DropUnknownEntries() {
  std::erase_if(Entries(), [this](const DailyOrder& entry) { return !GetDailyGameTaskData(entry.Key); });
}

DailyTasksManager::Groups DailyTasksManager::UnlockedGroupsWithoutOrder() const {
  std::vector<int> taken;
  for (const DailyOrder& entry : Entries()) taken.push_back(GetDailyGameTaskData(entry.Key)->ItemType);
  // Groups keep the order in which their types first appear in the table, and
  // AddNewListCurrentDailyTasks goes through them in that order. A group is made together with its
  // first record, so none is empty.
  Groups groups;
  for (const DailyGameTask& record : ListDailyGameTask) {
    if (record.LevelUnlock > Store().Level() || Contains(taken, record.ItemType)) continue;
    auto* group = FindBy(groups, &Groups::value_type::first, record.ItemType);
    (group ? *group : groups.emplace_back(record.ItemType, Records{})).second.push_back(&record);
  }
  return groups;
}

bool DailyTasksManager::NamesMainChain(const std::vector<KeyValue>& items) const {
  return std::ranges::any_of(items, [this](const KeyValue& entry) {
    const ItemDataBase* item = Store().GetItemDataBase(entry.Key);
    return item && IsMainTaskRequiredItemTypeID(item->ItemTypeID);
  });
}

// A daily order never competes with a main order for a chain.
DailyTasksManager::Records DailyTasksManager::Candidates(const Records& records, int set) const {
  Records candidates;
  for (const DailyGameTask* record : records)
    if (record->SetNo == set && !NamesMainChain(record->GameTask.CompleteCondition)) candidates.push_back(record);
  return candidates;
}

void DailyTasksManager::AddNewListCurrentDailyTasks(const Groups& tmpList) {
  SetUpListItemTaskRequiredType();
  const auto paysWantedItem = [this](const DailyGameTask* record) {
    return std::ranges::any_of(record->GameTask.Rewards,
                               [this](const KeyValue& reward) { return IsMainTaskRequiredItemID(reward.Key); });
  };
  for (const auto& [itemType, group] : tmpList) {
    const Records candidates = Candidates(group, StartingSet(group));
    if (candidates.empty()) continue;
    // Looks for the exact item a main order asks for, not just its chain; the first match wins
    // over the random pick. If the second of four groups has one, the third and fourth get no
    // order in this pass.
    const auto helpful = std::ranges::find_if(candidates, paysWantedItem);
    Entries().push_back(
        AssignedNow(helpful != candidates.end() ? **helpful : *ToolHelper::GetRandomInList(candidates)));
    // An order that helps a main order ends the pass; the later groups wait for the next one.
    if (helpful != candidates.end()) break;
  }
  RefreshBoard();
}

// A finished order is followed by one from the next harder set, a missed one by one from the next
// easier, of the same item type. `kv` is a copy, so its key stays good while the entry it names is
// overwritten or removed.
void DailyTasksManager::ResetDailyTask1Type(DailyOrder kv, bool IsDoneTask) {
  DailyOrder* entry = FindBy(Entries(), &DailyOrder::Key, kv.Key);
  const DailyGameTask* old = GetDailyGameTaskData(kv.Key);
  if (!entry || !old) return;
  SetUpListItemTaskRequiredType();
  Records family, helpful;
  for (const DailyGameTask& record : ListDailyGameTask)
    if (record.ItemType == old->ItemType) family.push_back(&record);
  // From set 4, done leads to 5 and missed to 3; set 12 done stays at 12 and set 1 missed at 1.
  // The inner clamp first brings an extreme number near the range, so that adding or subtracting 1
  // cannot overflow.
  const int set =
      std::clamp(std::clamp(old->SetNo, 0, kHardestSet + 1) + (IsDoneTask ? 1 : -1), kEasiestSet, kHardestSet);
  const Records candidates = Candidates(family, set);
  // Here a reward from a wanted chain is enough; it need not be the exact item.
  for (const DailyGameTask* record : candidates)
    if (NamesMainChain(record->GameTask.Rewards)) helpful.push_back(record);
  // With nothing to choose from, the entry goes, which frees its type for a later
  // CheckNewDailyUnlock.
  if (candidates.empty())
    Entries().erase(Entries().begin() + (entry - Entries().data()));
  else
    *entry = AssignedNow(*ToolHelper::GetRandomInList(helpful.empty() ? candidates : helpful));
  RefreshBoard();
}

// Read from the saved entry, which is believed in place: a card holds a copy.
double DailyTasksManager::SecondsLeft(const DailyOrder& kv) const {
  const DailyGameTask* record = GetDailyGameTaskData(kv.Key);
  DailyOrder* entry = FindBy(Entries(), &DailyOrder::Key, kv.Key);
  // CheckDailyTaskTimeOut takes 0 as run out.
  if (!record || !entry) return 0;
  return record->TimeLimit - Clock::Since(entry->Value, "ListCurrentDailyTasks");
}

void DailyTasksManager::CheckDailyTaskTimeOut() {
  DropUnknownEntries();
  // Goes over a copy, because ResetDailyTask1Type may erase from the saved list during the loop.
  for (const DailyOrder& entry : std::vector(Entries()))
    if (SecondsLeft(entry) <= 0) ResetDailyTask1Type(entry, false);
}

void DailyTasksManager::SetUpListItemTaskRequiredType() {
  ListItemTaskRequiredType.clear();
  ListItemTaskRequired.clear();
  for (const GameTask& task : Store().ListGameCurrentTasks) {
    for (const KeyValue& condition : task.CompleteCondition) {
      // The checks look in the very lists being filled, so each id and each chain is listed once.
      // An id without item data adds no chain.
      if (!IsMainTaskRequiredItemID(condition.Key)) ListItemTaskRequired.push_back(condition.Key);
      const ItemDataBase* item = Store().GetItemDataBase(condition.Key);
      if (item && !IsMainTaskRequiredItemTypeID(item->ItemTypeID)) ListItemTaskRequiredType.push_back(item->ItemTypeID);
    }
  }
}

bool DailyTasksManager::IsMainTaskRequiredItemTypeID(int ItemTypeID) const {
  return Contains(ListItemTaskRequiredType, ItemTypeID);
}

bool DailyTasksManager::IsMainTaskRequiredItemID(const std::string& ItemID) const {
  return Contains(ListItemTaskRequired, ItemID);
}

bool DailyTasksManager::DailyTaskConditionContainItem(const std::string& itemID) const {
  return std::ranges::any_of(Entries(), [&](const DailyOrder& entry) {
    const DailyGameTask* record = GetDailyGameTaskData(entry.Key);
    return record && FindBy(record->GameTask.CompleteCondition, &KeyValue::Key, itemID);
  });
}

}  // namespace tavora
