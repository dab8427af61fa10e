#include "board/items/ingame_item_data.h"
#include "engine/io/storage.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {
namespace {

// The highest level that was ever saved: a record below it has been rolled back.
constexpr const char* kHighestLevelKey = "CURRENT_PLAYER_LEVEL";
constexpr int kStartingGems = 10;
constexpr int kStartingGold = 110;
constexpr double kSecondsBetweenPosts = 15;

FirebaseServiceController& Services() { return FirebaseServiceController::Instance(); }

}  // namespace

std::string DataController::Encode(const GameData& record) const { return Utils::XOROperator(json::Dump(record), KEY); }

GameData DataController::Decode(const std::string& text) const {
  return json::Parse<GameData>(Utils::XOROperator(text, KEY));
}

void DataController::SaveData(bool postData) {
  shouldPostData = postData;
  gameData.SaveTime = ToolHelper::ConvertToUnixTimeNow();
  RememberHighestLevel();
  DataFolder().Stage(kSaveFile, [self = Ref(this)] { return self->Encode(self->gameData); });
}

// Called only where the file holds the level, or will in the same commit; otherwise a kill would make it look invalid.
void DataController::RememberHighestLevel() {
  if (Prefs().GetInt(kHighestLevelKey, 1) < Level()) Prefs().SetInt(kHighestLevelKey, Level());
}

void DataController::OnApplicationFocus(bool focused) {
  if (focused || !loaded) return;
  // Quitting after a night in the background would otherwise date the record today, with yesterday's orders in it.
  GlobalTimer::Instance().CatchUp();
  SaveData(shouldPostData);
}

void DataController::OnTick() {
  const double now = GlobalTimer::Instance().GetUnixTimeStampNow();
  if (!shouldPostData || now - postDataTimeStamp <= kSecondsBetweenPosts) return;
  shouldPostData = false;
  postDataTimeStamp = now;
  Services().PostData();
}

void DataController::ReadRecord() {
  if (!DataFolder().Exists(kSaveFile)) return ResetGameDataFromBackUp();
  LogInfo("LoadLocalData()");
  const std::string text = DataFolder().Read(kSaveFile).value_or("");
  try {
    gameData = Decode(text);
  } catch (const json::Error& error) {
    LogWarning("System.Exception :{}", error.what());
    Services().LogErrorDeserializeData(text, error.what());
    DataFolder().KeepDamaged(kSaveFile);
    ResetGameDataFromBackUp();
  }
}

bool DataController::IsRecordValid() {
  if (gameData.IIDOnBoard.empty()) {
    Services().LogErrorBoard();
    LogInfo("NoItemOnBoard");
  }
  if (Level() == 0) Services().LogEvent("LevelEqual0");
  return !gameData.IIDOnBoard.empty() && Level() != 0 && Level() >= Prefs().GetInt(kHighestLevelKey, Level());
}

void DataController::CheckDataValid() {
  if (!IsRecordValid()) {
    LogWarning("data is invalid");
    DataFolder().KeepDamaged(kSaveFile);
    return ResetGameDataFromBackUp();
  }
  LogInfo("data is Valid");
  GameData backup = gameData;
  backup.SaveTime = ToolHelper::ConvertToUnixTimeNow();
  DataFolder().Stage(kBackupFile, [text = Encode(backup)] { return text; });
}

void DataController::ResetGameDataFromBackUp() {
  if (!DataFolder().Exists(kBackupFile)) return ResetData();
  const std::string text = DataFolder().Read(kBackupFile).value_or("");
  try {
    gameData = Decode(text);
  } catch (const json::Error& error) {
    LogWarning("The backup cannot be read: {}", error.what());
    DataFolder().KeepDamaged(kBackupFile);
    return ResetData();
  }
  Services().LogUsingBackUpData(text);
  Prefs().SetInt(kHighestLevelKey, Level());
  SaveData(false);
}

void DataController::ResetData() {
  gameData = {};
  gameData.collectibles = json::Parse<Collectibles>(Assets().Table("collectible_data")).collectibles;
  gameData.SaveTime = ToolHelper::ConvertToUnixTimeNow();
  StartEnergyPeriod();
  gameData.IIDOnBoard = Services().GetFirstBoardData().Parse<ItemRecords>();
  if (const PlayerLevelData* first = GetPlayerLevelData(1)) gameData.CurrentTasks = first->TaskRequire;
  gameData.ListInitItemIDs = Services().GetFirstDropsData().Parse<std::vector<InitItemIDs>>();
  ReSetListGameCurrentTasks();
  AddGem(kStartingGems);
  AddGold(kStartingGold);
  DailyTasksManager::Instance().ResetNewDayData();
  // The lost game's level would make the new one look rolled back at every launch.
  Prefs().DeleteKey(kHighestLevelKey);
  SaveData(false);
}

}  // namespace tavora
