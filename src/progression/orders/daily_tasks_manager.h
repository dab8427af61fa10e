// Chooses the timed daily orders, at most one per family, and starts each new day.
#pragma once

#include "engine/core/singleton.h"
#include "foundation/data/game_data.h"

namespace tavora {

class DailyTasksManager : public Singleton<DailyTasksManager> {
 public:
  /// Records of the pool by item type, in order of first appearance.
  using Groups = std::vector<std::pair<int, std::vector<const DailyGameTask*>>>;

  DailyTasksManager() { keepAcrossScenes = true; }

  /// The pool.
  std::vector<DailyGameTask> ListDailyGameTask;
  /// The chains, and the items, that the open main orders ask for.
  std::vector<int> ListItemTaskRequiredType;
  std::vector<std::string> ListItemTaskRequired;

  void PrepareGameData();
  const DailyGameTask* GetDailyGameTaskData(const std::string& TaskID) const;
  /// Renews the energy price, the daily orders and the missions, for today; `DayTurn` decides when.
  void ResetNewDayData();
  void ResetDailyTask();
  /// Gives an order to each group that has none.
  void CheckNewDailyUnlock();
  void CheckDailyTaskTimeOut();
  /// Replaces a saved entry by a harder order when it was done, by an easier one when it ran out.
  void ResetDailyTask1Type(DailyOrder kv, bool IsDoneTask);
  void AddNewListCurrentDailyTasks(const Groups& tmpList);
  void SetUpListItemTaskRequiredType();
  bool IsMainTaskRequiredItemTypeID(int ItemTypeID) const;
  bool IsMainTaskRequiredItemID(const std::string& ItemID) const;
  bool DailyTaskConditionContainItem(const std::string& itemID) const;
  /// 0 or less once the entry has expired.
  double SecondsLeft(const DailyOrder& kv) const;

 private:
  using Records = std::vector<const DailyGameTask*>;
  Groups UnlockedGroupsWithoutOrder() const;
  Records Candidates(const Records& records, int set) const;
  bool NamesMainChain(const std::vector<KeyValue>& items) const;
  void DropUnknownEntries();
};

}  // namespace tavora
