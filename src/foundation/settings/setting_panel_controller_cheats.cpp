/*
 * Gives testers a way to add currency, switch a stored cheat flag and jump ahead in the orders.
 * The currency and order cheats read the same input field, as a number for the first and as a task
 * id for the second. Both change the data store and then save it; currency is followed by a change
 * message, finished orders by a delayed scene reload.
 */
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/settings/setting_panel_controller.h"
#include "progression/decoration/decoration_data_controller.h"

namespace tavora {
namespace {

constexpr const char* kCheatKey = "IsCheatActive";
constexpr double kRestartDelay = 0.1;

// The member pointer picks the currency, so gold and gems share one path. Text that does not parse
// as an int ends it before anything is added, saved or announced.
void AddTyped(const InputField& field, void (DataController::*add)(int)) {
  const auto amount = ParseNumber<int>(field.GetText());
  if (!amount) return;
  (Store().*add)(*amount);
  Store().SaveData(false);
  Send(RuxMessageType::OnDataChange);
}

void MarkDone(const GameTask& task) {
  LogInfo("{}", task.TaskID);
  // Keeps DoneTasks free of duplicates. An order already recorded also keeps its furniture's
  // present skin.
  if (Store().IsDoneTask(task.TaskID)) return;
  Store().GetGameData().DoneTasks.push_back(task.TaskID);
  const FurnitureName furniture(task.FunitureID);
  // An order whose furniture name lacks an id or a skin is still recorded as done; only the
  // decoration step is skipped.
  if (!furniture.id || !furniture.skin) return;
  if (const auto state = DecorationDataController::Instance().GetDecorationState(*furniture.id))
    state->SetSkin(*furniture.skin);
}

}  // namespace

void SettingPanelController::SetupCheatBtn() {
  // With nothing stored the default is "false", which offers the show button. Both buttons compare
  // against the exact words, so a value other than "true" or "false" would hide both.
  const std::string active = Prefs().GetString(kCheatKey, "false");
  hideCheatBtn->SetActive(active == "true");
  showCheatBtn->SetActive(active == "false");
}

void SettingPanelController::OnClickShowCheat() {
  Prefs().SetString(kCheatKey, "true");
  SetupCheatBtn();
}

void SettingPanelController::OnClickHideCheat() {
  Prefs().SetString(kCheatKey, "false");
  SetupCheatBtn();
}

void SettingPanelController::OnClickAddCoinBtn() { AddTyped(*addCoinGemInputField, &DataController::AddGold); }

void SettingPanelController::OnClickAddGemBtn() { AddTyped(*addCoinGemInputField, &DataController::AddGem); }

void SettingPanelController::OnClickCompleteTask() {
  const GameTask* last = Store().GetGameTaskData(addCoinGemInputField->GetText());
  LogInfo("Finishing the orders up to {}", last ? last->TaskID : "none");
  if (!last) return;
  // Walks the task list by address, so `last` must point into ListGameTasks itself and not at a
  // copy. The end is included: if the third task was typed, indices 0, 1 and 2 are marked.
  for (const GameTask* task = Store().ListGameTasks.data(); task <= last; ++task) MarkDone(*task);
  Store().GetGameData().CurrentTasks.clear();
  // The restart keeps the data store, so its open orders have to follow the record here.
  Store().ReSetListGameCurrentTasks();
  Store().ReCheckGameTask();
  Store().SaveData(false);
  // Waits in real time, so the reload comes even while game time is held.
  Invoke(RealSeconds(kRestartDelay), [] { SceneController::Instance().LoadScene(kResetScene, true, false); });
}

}  // namespace tavora
