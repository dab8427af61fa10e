#include "board/items/ingame_item_data.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/data/record_check.h"
#include "foundation/data/tables.h"
#include "foundation/ui/base_panel.h"
#include "progression/orders/daily_missions_controller.h"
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
  gameData.SaveTime = Clock::Now().local;
  RememberHighestLevel();
  DataFolder().Stage(kSaveFile, [self = Ref(this)] { return self->Encode(self->gameData); });
}

// Called only where the file holds the level, or will in the same commit; otherwise a kill would make it look invalid.
void DataController::RememberHighestLevel() {
  if (Prefs().GetInt(kHighestLevelKey, 1) < Level()) Prefs().SetInt(kHighestLevelKey, Level());
}

// Play goes on: the commits are tried again, and one that passes keeps everything since. The notice names what the
// player could mend, since freeing space would not help a folder that refuses writes.
void DataController::TellThatSavingFails(SavingFault fault) {
  const char* text = fault == SavingFault::DiskFull   ? "txt_saving_failed"
                     : fault == SavingFault::ReadOnly ? "txt_saving_failed_read_only"
                                                      : "txt_saving_failed_other";
  if (const Template notice = Assets().FindTemplate(kMessagePanelAddress)) MessagePanel::Spawn(notice, Tr(text));
}

void DataController::OnApplicationFocus(bool focused) {
  if (focused || !loaded) return;
  // Quitting after a night in the background would otherwise date the record today, with yesterday's orders in it.
  GlobalTimer::Instance().CatchUp();
  SaveData(shouldPostData);
}

void DataController::OnTick() {
  if (!shouldPostData || Clock::Since(postDataTimeStamp, "the last post") <= kSecondsBetweenPosts) return;
  shouldPostData = false;
  postDataTimeStamp = Clock::Now();
  Services().PostData();
}

std::optional<GameData> DataController::ReadSaveFile(const std::string& file, std::string_view replacement) {
  std::string text;
  try {
    text = DataFolder().Read(file).value_or("");
    return ReadRecordText(text, file);
  } catch (const std::runtime_error& error) {
    Services().LogErrorDeserializeData(text, error.what());
    DataFolder().KeepDamaged(file, error.what(), replacement);
    return std::nullopt;
  }
}

GameData DataController::ReadRecordText(const std::string& text, const std::string& file) const {
  GameData record = Decode(text);
  if (record.Level == 0) Services().LogEvent("LevelEqual0");
  BringIntoRange(record, file, Ranges());
  return record;
}

RecordRanges DataController::Ranges() const {
  return {.highestLevel = Prefs().GetInt(kHighestLevelKey, 1),
          .lastMilestone = MilestonesDatas.empty() ? 0 : MilestonesDatas.back().ID,
          .dailyMilestones = DailyMissionsController::kMilestones};
}

void DataController::ReadRecord() {
  if (!DataFolder().Exists(kSaveFile)) return ResetGameDataFromBackUp();
  LogInfo("LoadLocalData()");
  const char* replacement = DataFolder().Exists(kBackupFile) ? "the backup" : "a new game";
  std::optional<GameData> record = ReadSaveFile(kSaveFile, replacement);
  if (!record) return ResetGameDataFromBackUp();
  gameData = std::move(*record);
}

// Empty when the record can be played.
std::string DataController::RecordProblem(const GameData& record) {
  if (!record.IIDOnBoard.empty()) return "";
  Services().LogErrorBoard();
  LogInfo("NoItemOnBoard");
  return "the board is empty";
}

void DataController::CheckDataValid() {
  std::string problem = RecordProblem(gameData);
  if (problem.empty() && Level() < Prefs().GetInt(kHighestLevelKey, Level()))
    problem =
        fmt::format("its level {} is below the level {} reached before", Level(), Prefs().GetInt(kHighestLevelKey));
  if (!problem.empty()) {
    LogWarning("data is invalid");
    DataFolder().KeepDamaged(kSaveFile, problem, DataFolder().Exists(kBackupFile) ? "the backup" : "itself, mended");
    return RestoreFromBackUp(std::move(gameData));
  }
  LogInfo("data is Valid");
  GameData backup = gameData;
  backup.SaveTime = Clock::Now().local;
  DataFolder().Stage(kBackupFile, [text = Encode(backup)] { return text; });
}

void DataController::ResetGameDataFromBackUp() { RestoreFromBackUp(std::nullopt); }

// A backup that fails the test too is no better than the newer record: that one is played on, with a board.
void DataController::RestoreFromBackUp(std::optional<GameData> newer) {
  std::optional<GameData> backup;
  if (DataFolder().Exists(kBackupFile)) backup = ReadSaveFile(kBackupFile, newer ? "data.dat" : "a new game");
  if (backup) {
    const std::string problem = RecordProblem(*backup);
    if (problem.empty()) {
      Services().LogUsingBackUpData(Encode(*backup));
      return UseRecord(std::move(*backup));
    }
    LogWarning("{} cannot be used as it stands ({}), so {} is played on", kBackupFile, problem,
               newer ? kSaveFile : kBackupFile);
    if (!newer) newer = std::move(backup);
  }
  if (!newer) return ResetData();
  if (newer->IIDOnBoard.empty()) {
    LogWarning("The board of the save was empty: it starts again from the first board");
    newer->IIDOnBoard = Load(tables::kFirstBoard, Links());
  }
  UseRecord(std::move(*newer));
}

void DataController::UseRecord(GameData record) {
  gameData = std::move(record);
  Prefs().SetInt(kHighestLevelKey, Level());
  SaveData(false);
}

void DataController::ResetData() {
  gameData = {};
  gameData.collectibles = Load(tables::kCurrencies).collectibles;
  gameData.SaveTime = Clock::Now().local;
  StartEnergyPeriod();
  gameData.IIDOnBoard = Load(tables::kFirstBoard, Links());
  if (const PlayerLevelData* first = GetPlayerLevelData(1)) gameData.CurrentTasks = first->TaskRequire;
  gameData.ListInitItemIDs = Load(tables::kFirstDrops, Links());
  ReSetListGameCurrentTasks();
  AddGem(kStartingGems);
  AddGold(kStartingGold);
  DailyTasksManager::Instance().ResetNewDayData();
  // The lost game's level would make the new one look rolled back at every launch.
  Prefs().DeleteKey(kHighestLevelKey);
  SaveData(false);
}

}  // namespace tavora
