/*
 * Puts items on the board, both add buttons ending in `Spawn`, closes a popup on refusal, and
 * stages a test file.
 */
#include "foundation/devtools/cheat_controller.h"

#include "board/items/ingame_item_data.h"
#include "board/scene/game_play_controller.h"
#include "engine/io/storage.h"
#include "engine/ui/controls.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {

void CheatController::OnBtnAddClick() { Spawn(inputField->GetText()); }

void CheatController::OnBtnAddAllClick() {
  const PlayerLevelData* level = Store().GetPlayerLevelData(Store().Level());
  if (!level) return;
  // The routines start together, so the items arrive after one shared half second, not in
  // sequence.
  for (const std::string& id : level->TaskRequire)
    if (const GameTask* task = Store().GetGameTaskData(id))
      for (const KeyValue& condition : task->CompleteCondition) StartRoutine(IESpawnItem(condition.Key));
}

// `key` is taken by value so that the coroutine owns it across the wait; a reference could dangle.
Routine CheatController::IESpawnItem(std::string key) {
  co_await Seconds(0.5);
  Spawn(key);
}

void CheatController::Spawn(const std::string& id) {
  GamePlayController& board = GamePlayController::Instance();
  IHolder* cell = board.GetRandomEmptyItemHolder();
  // When no empty cell is found or the id is empty, nothing is spawned and no message is sent.
  if (!cell || id.empty()) return;
  board.SpawnItemController(id, *cell, inputField->GetNode().Position(), ITEM_STATUS::NONE);
  Send(RuxMessageType::OnItemSpawned, id, ITEM_STATUS::NONE);
}

void ClearAllDataController::OnClickNo() { ClosePopup(GetNode(), 0.4f); }

void TestFile::Start() {
  constexpr const char* kFile = "TestText.dat";
  const char* text = DataFolder().Exists(kFile) ? "This is second time" : "Hello and Welcome";
  // The literal outlives the callback, so capturing the bare pointer is enough.
  DataFolder().Stage(kFile, [text] { return text; });
}

}  // namespace tavora
