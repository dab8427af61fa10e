/*
 * Moves orders from required to open to done, and keeps track of which tutorials are done, under
 * way or cut short. gameData holds the IDs that are saved, while ListGameCurrentTasks holds copies
 * of the open orders' table rows and is rebuilt from those IDs at load. Finishing an order takes
 * its items off the board, records it as done and then runs ReCheckGameTask, which opens whatever
 * the level still lacks. The same check runs at load, so orders added to a level's table reach an
 * existing game.
 */
#include "board/info_bar/info_detail_controller.h"
#include "board/items/ingame_item_data.h"
#include "board/scene/game_play_controller.h"
#include "engine/io/preferences.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/data/tables.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_tasks_manager.h"
#include "progression/orders/order_rules.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

constexpr double kBoardRecheckDelay = 0.1;

// The marker stays in the preferences, so an order reopened at each load is still reported once.
// Only its presence counts, not its value.
void ReportStartOnce(const std::string& taskID) {
  const std::string marker = taskID + "start";
  if (Prefs().HasKey(marker)) return;
  FirebaseServiceController::Instance().LogEventTaskStart(taskID);
  APIController::Instance().TrackTask(taskID, TaskQuestStatus::start);
  Prefs().SetString(marker, "");
}

auto HasKey(const std::string& key) {
  return [&key](const KeyValue& entry) { return entry.Key == key; };
}

}  // namespace

const GameTask* DataController::GetGameTaskData(const std::string& TaskID) const {
  return FindBy(ListGameTasks, &GameTask::TaskID, TaskID);
}

// The pointer leads into the list of open orders; opening or finishing an order can leave it
// dangling.
const GameTask* DataController::GetCurrentTaskData(const std::string& TaskID) const {
  return FindBy(ListGameCurrentTasks, &GameTask::TaskID, TaskID);
}

const PlayerLevelData* DataController::GetPlayerLevelData(int level) {
  if (PlayerLevelDatas.empty()) PlayerLevelDatas = Load(tables::kLevels, Links());
  return FindBy(PlayerLevelDatas, &PlayerLevelData::Level, level);
}

const MilestonesData* DataController::GetCurrentMilestonesData() const {
  return FindBy(MilestonesDatas, &MilestonesData::ID, gameData.Day);
}

const DiscoveryReward* DataController::GetDiscoveryReward(int level) const {
  return FindBy(DiscoveryRewards, &DiscoveryReward::Level, level);
}

bool DataController::IsDoneTask(const std::string& TaskID) const { return Contains(gameData.DoneTasks, TaskID); }

bool DataController::IsInCurrentTask(const std::string& TaskID) const {
  return Contains(gameData.CurrentTasks, TaskID);
}

bool DataController::IsDoneTutorial(const std::string& TutID) const { return Contains(gameData.Tutorials, TutID); }

// An order that is not a level task is open at once, as is one with no requirements. A requirement
// of a kind other than the two tested here counts as met.
bool DataController::IsUnlocked(const GameTask& task) const {
  return !task.IsLevelTask() || std::ranges::all_of(task.UnlockRequirements, [this](const KeyValue& requirement) {
    const int kind = requirement.GetKeyToInt();
    if (kind == GameTask::kNeedsOrderDone) return IsDoneTask(requirement.Value);
    return kind != GameTask::kNeedsLevel || Level() >= requirement.GetValueToInt();
  });
}

// More than a question: for an order with conditions, the answer also adds the ID to
// gameData.CheckFADoneTasks or takes it out. An order without conditions returns before that.
bool DataController::IsCompleteTask(const std::string& ID) {
  const GameTask* task = GetCurrentTaskData(ID);
  if (!task || IsDoneTask(ID) || !IsUnlocked(*task)) return false;
  if (task->CompleteCondition.empty()) return true;
  const bool met = !Contains(SatisfiedConditions(*task), false);
  met ? AddCheckFADoneTasks(ID) : RemoveCheckFADoneTasks(ID);
  return met;
}

bool DataController::TaskConditionContainItem(const std::string& itemID) const {
  return std::ranges::any_of(ListGameCurrentTasks, [&](const GameTask& task) {
    return FindBy(task.CompleteCondition, &KeyValue::Key, itemID) != nullptr;
  });
}

// True if some open order asks for this item and nothing else: conditions A and A match A, while A
// and B match neither. It does not tell whether enough of the item is on the board.
bool DataController::TaskConditionComplete(const std::string& itemID) const {
  return std::ranges::any_of(ListGameCurrentTasks, [&](const GameTask& task) {
    const auto& conditions = task.CompleteCondition;
    // Without the test for empty, an order with no conditions would match any item, since 0 equals
    // 0.
    return !conditions.empty() && std::ranges::count(conditions, itemID, &KeyValue::Key) == std::ssize(conditions);
  });
}

float DataController::GetTaskLevelProgress() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  // Leaving here on an empty list also avoids a division by zero below. With 2 of 5 orders done
  // the result is 0.4.
  if (!level || level->TaskRequire.empty()) return 0;
  const auto done = std::ranges::count_if(level->TaskRequire, [this](const std::string& id) { return IsDoneTask(id); });
  return static_cast<float>(done) / static_cast<float>(level->TaskRequire.size());
}

void DataController::AddCheckFADoneTasks(const std::string& TaskID) {
  // IsCompleteTask can come here again and again for the same order, so the ID is added once.
  if (!Contains(gameData.CheckFADoneTasks, TaskID)) gameData.CheckFADoneTasks.push_back(TaskID);
}

void DataController::OpenTask(const std::string& TaskID) {
  if (const GameTask* task = GetGameTaskData(TaskID)) ListGameCurrentTasks.push_back(*task);
  ReportStartOnce(TaskID);
}

void DataController::ReSetListGameCurrentTasks() {
  // Cleared first, so that a second call does not list each open order twice.
  ListGameCurrentTasks.clear();
  for (const std::string& id : gameData.CurrentTasks) OpenTask(id);
  CheckCanDropBubble();
}

void DataController::ReCheckGameTask() {
  if (const PlayerLevelData* level = GetPlayerLevelData(Level())) {
    for (const std::string& id : level->TaskRequire) {
      // If a level requires a, b and c, with a done and b open, only c is opened. This makes the
      // check harmless to repeat.
      if (IsDoneTask(id) || IsInCurrentTask(id)) continue;
      AddGameDataCurrentTask(id);
      OpenTask(id);
    }
  }
  CheckCanDropBubble();
  DailyTasksManager::Instance().CheckNewDailyUnlock();
  // The board is looked up when the delay ends, not now, because it may have come or gone in
  // between.
  Invoke(RealSeconds(kBoardRecheckDelay), [] {
    if (auto* board = GamePlayController::TryInstance()) board->CheckItemOnBoardTask();
    APIController::Instance().LogLevel(LevelTrackingStatus::start);
  });
}

void DataController::TakeItemsFromBoard(const std::vector<KeyValue>& conditions) {
  for (const KeyValue& condition : conditions) {
    // The count is taken once, before anything is removed, and limits the loop to what is there: a
    // condition for 3 with 2 free items on the board takes 2.
    for (int left = std::min(condition.GetValueToInt(), CountItem(condition.Key)); left > 0; --left) {
      // CountItem uses the same test for free items, so within its count there is one left to
      // pick.
      const ItemRecord item = GetRandomIngameItemData(condition.Key);
      if (auto* ui = UIController::TryInstance(); ui && ui->InfoDetailController)
        ui->InfoDetailController->CheckResetWhenDestroyItemFinishTask(item->InstanceID);
      // The board object and the saved record are removed separately, so the record goes even when
      // no board is present.
      if (auto* board = GamePlayController::TryInstance()) board->DestroyItem(item);
      RemoveIngameItemData(item);
    }
  }
}

void DataController::OnFinishTask(GameTask gameTask) {
  FirebaseServiceController::Instance().LogEventTaskEnd(gameTask.TaskID);
  TakeItemsFromBoard(gameTask.CompleteCondition);
  OnFastFinishTask(std::move(gameTask));
}

// The order is taken by value because the caller may pass an entry of ListGameCurrentTasks, which
// the first line erases.
void DataController::OnFastFinishTask(GameTask gameTask) {
  std::erase_if(ListGameCurrentTasks, [&](const GameTask& open) { return open.TaskID == gameTask.TaskID; });
  std::erase(gameData.CurrentTasks, gameTask.TaskID);
  gameData.DoneTasks.push_back(gameTask.TaskID);
  // The order must be in DoneTasks by now. Being neither done nor current, it would otherwise be
  // opened again as one the level lacks.
  ReCheckGameTask();
  RemoveCheckFADoneTasks(gameTask.TaskID);
}

void DataController::AddDoneTutorial(const std::string& tutID) {
  if (IsDoneTutorial(tutID)) return;
  gameData.Tutorials.push_back(tutID);
  SaveData(false);
}

void DataController::BeginTutorial(const std::string& tutID) {
  if (!Contains(gameData.TutorialsUnderWay, tutID)) gameData.TutorialsUnderWay.push_back(tutID);
  // A fresh start drops any old step, while a resumed tutorial keeps its step for
  // TutorialStepToResume to find.
  if (!IsResumedTutorial(tutID)) std::erase_if(gameData.TutorialStepsUnderWay, HasKey(tutID));
  // Comes last because its save also writes the two lists changed above.
  AddDoneTutorial(tutID);
}

bool DataController::IsResumedTutorial(const std::string& tutID) const { return Contains(resumedTutorials, tutID); }

void DataController::NoteTutorialStep(const std::string& tutID, int step) {
  // Removing the old entry first leaves one step for each tutorial, the latest.
  std::erase_if(gameData.TutorialStepsUnderWay, HasKey(tutID));
  gameData.TutorialStepsUnderWay.push_back({tutID, std::to_string(step)});
  SaveData(false);
}

int DataController::TutorialStepToResume(const std::string& tutID) const {
  // A noted step counts only for a tutorial that the last run cut short; in other cases 0 is
  // returned.
  if (!IsResumedTutorial(tutID)) return 0;
  const KeyValue* step = FindBy(gameData.TutorialStepsUnderWay, &KeyValue::Key, tutID);
  return step ? step->GetValueToInt() : 0;
}

void DataController::EndTutorial(const std::string& tutID) {
  // Erased in a statement of its own, since inside the condition below the || would skip it
  // whenever the first erase found something. The save is made only if either list changed.
  const bool noted = std::erase_if(gameData.TutorialStepsUnderWay, HasKey(tutID)) > 0;
  if (std::erase(gameData.TutorialsUnderWay, tutID) > 0 || noted) SaveData(false);
}

// A tutorial is recorded as it starts, so that no trigger shows it twice at once; one that a quit or a kill cut short
// is offered again, by its own trigger. Each start does this once, so a tutorial that keeps being cut short is
// offered once a start, never in a loop.
void DataController::ResumeTutorialsCutShort() {
  // The saved list is emptied for tutorials begun from now on, while resumedTutorials keeps the
  // names from the last run.
  resumedTutorials = std::exchange(gameData.TutorialsUnderWay, {});
  for (const std::string& id : resumedTutorials) std::erase(gameData.Tutorials, id);
}

void DataController::CheckGetReward(const std::string& ItemID, int level) {
  if (Contains(gameData.ListDiscoveryID, ItemID) || !Contains(DiscoveryList, ItemID)) return;
  // Recorded before the reward is shown, so a second call for the same item stops at the test
  // above.
  gameData.ListDiscoveryID.push_back(ItemID);
  UIController::Instance().ShowDiscoveryReward(ItemID, level);
}

}  // namespace tavora
