/*
 * Works out which orders can be served or are done, builds the cards for their conditions and
 * rewards, and starts the tutorials that follow them. It holds no changing state of its own:
 * progress is read from the store, and a saved preference remembers which orders were reported as
 * ready.
 */
#include "progression/orders/order_rules.h"

#include <map>

#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/main_menu_state.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

struct OrderTutorial {
  const char* order;
  const char* tutorial;
};

// What the player learns next, once these orders are served.
constexpr OrderTutorial kTutorialsAfterOrder[] = {
    {"0_1_9", "15000000"},
    {"0_2_1", "13000000"},
    {"0_1_13", "17000000"},
};

}  // namespace

std::vector<bool> SatisfiedConditions(const GameTask& task) {
  std::map<std::string, std::int64_t> needs;
  std::vector<bool> satisfied;
  for (const KeyValue& condition : task.CompleteCondition)
    satisfied.push_back(Store().CountItem(condition.Key) >= (needs[condition.Key] += condition.GetValueToInt()));
  return satisfied;
}

void ReportReadyOnce(const std::string& taskID) {
  const std::string marker = taskID + "CheckTask";
  // The presence of the key is what counts, not its value. Cards and CountReadyOrders share it, so
  // whichever comes first reports.
  if (Prefs().HasKey(marker)) return;
  Prefs().SetString(marker, "");
  APIController::Instance().TrackTask(taskID, TaskQuestStatus::candone);
}

int CountReadyOrders() {
  int ready = 0;
  for (const GameTask& task : Store().ListGameCurrentTasks) {
    if (!Store().IsCompleteTask(task.TaskID)) continue;
    ReportReadyOnce(task.TaskID);
    ++ready;
  }
  return ready;
}

bool AreLevelOrdersDone() {
  const PlayerLevelData* level = Store().GetPlayerLevelData(Store().Level());
  // A level that requires no orders counts as done.
  return level && std::ranges::all_of(level->TaskRequire, [](const std::string& id) { return Store().IsDoneTask(id); });
}

int RequiredLevel(const GameTask& task) {
  int level = 0;
  for (const KeyValue& requirement : task.UnlockRequirements)
    if (requirement.GetKeyToInt() == GameTask::kNeedsLevel) level = requirement.GetValueToInt();
  return level;
}

void AddConditionCards(const GameTask& task, const Template& card, Node& parent) {
  for (const KeyValue& condition : task.CompleteCondition) {
    // The held count is not capped: seven held of three asked reads "7/3".
    const int have = Store().CountItem(condition.Key), need = condition.GetValueToInt();
    Instantiate<DisplayItem>(card, parent)
        .SetUpData("icon_" + condition.Key, condition.Key, fmt::format("{}/{}", have, need), have >= need, have < need,
                   false);
  }
}

void AddRewardCards(const RewardList& rewards, const Template& card, Node& parent) {
  for (const KeyValue& reward : rewards) {
    const ShownReward shown = ShownRewardOf(reward);
    Instantiate<DisplayItem>(card, parent).SetUpData("icon_" + shown.key, shown.key, shown.AmountText(), false);
  }
}

bool StartTutorialAfterOrder(const std::string& taskID) {
  // Comparing with a std::string matches the text of the ids, not their pointers.
  const auto* entry = std::ranges::find(kTutorialsAfterOrder, taskID, &OrderTutorial::order);
  return entry != std::end(kTutorialsAfterOrder) && StartTutorialOnce(entry->tutorial);
}

bool StartTutorialAfterServedOrder() {
  for (const auto& [order, tutorial] : kTutorialsAfterOrder)
    if (Store().IsDoneTask(order) && StartTutorialOnce(tutorial)) return true;
  return false;
}

bool PlayFromMainMenu() {
  auto* menu = FindInScenes<MainMenuState>();
  if (menu) menu->OnClickStartBtn();
  return menu != nullptr;
}

}  // namespace tavora
