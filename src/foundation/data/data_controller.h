// The player-data store: it owns the save record and the tables, and offers every read and change of them.
// Nothing here saves by itself, except recording a tutorial: whoever completes a step of value calls `SaveData`.
#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "foundation/core/global_timer.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/game_data.h"
#include "foundation/data/record_check.h"
#include "foundation/data/table_check.h"

namespace tavora {

struct ItemDataBase;
enum class SavingFault;

class DataController : public Singleton<DataController>, public ITimer {
 public:
  static constexpr int ENERGY_COOLDOWN = 120;
  static constexpr int ENERGY_MAX = GameData::MAX_ENERGY;
  static constexpr int ENERGY_MAX_EVENT_PASS = GameData::MAX_ENERGY_EVENT_PASS;
  static constexpr const char* kSaveFile = "data.dat";
  static constexpr const char* kBackupFile = "dataBackUp.dat";
  /// The preference with how many times the finished level's reward is paid: two once its doubling video is watched.
  /// It is kept across the change to the restaurant, where the level ends, and a kill during it.
  static constexpr const char* kLevelRewardTimesKey = "level_reward_times";

  DataController();
  ~DataController() override;

  // Loading (data_controller_load.cpp).
  /// Parses the tables, obtains the record, starts the services that need it, and may then open the restaurant.
  void LoadData(bool loadSceneDeco);
  void PrepareGameData();
  void LoadLocalData();
  void LoadVersiondata();
  void GetRemoteCMP();
  bool IsLoaded() const { return loaded; }
  /// The tables that other tables name, for the check that a table passes as it enters. Worked out once: they point
  /// at the store's own tables, which later loads refill in place.
  const TableLinks& Links();
  /// False when a newer version than the installed one is out.
  bool CheckVersion() const;

  // Saving (data_controller_save.cpp).
  /// The record is written at the end of this frame, together with the preferences.
  void SaveData(bool postData = false);
  /// The same object for the life of the world; a load or a new game replaces its contents.
  GameData& GetGameData() { return gameData; }
  const GameData& GetGameData() const { return gameData; }
  void SetGameData(GameData record) { gameData = std::move(record); }
  /// The record that a save file's text holds, unscrambled and brought into range as a launch reads it. Throws
  /// `std::runtime_error` when it holds none.
  GameData ReadRecordText(const std::string& text, const std::string& file) const;
  void CheckDataValid();
  void ResetGameDataFromBackUp();
  /// Starts a new game.
  void ResetData();
  void OnTick() override;
  void OnAddTime(int) override {}

  // Currencies and energy (data_controller_currencies.cpp). The setters send no message.
  Collectible& GetCollectibleById(int id);
  int Gold() { return GetCollectibleById(Collectible::kGold).amount; }
  int Gem() { return GetCollectibleById(Collectible::kGem).amount; }
  int Energy() { return GetCollectibleById(Collectible::kEnergy).amount; }
  int EXP() { return GetCollectibleById(Collectible::kExperience).amount; }
  void SetGold(int value) { GetCollectibleById(Collectible::kGold).amount = value; }
  void SetGem(int value) { GetCollectibleById(Collectible::kGem).amount = value; }
  void SetEXP(int value) { GetCollectibleById(Collectible::kExperience).amount = value; }
  void SetEnergy(int value);
  /// Sums stop at the 32-bit limits. A negative amount spends.
  void AddGold(int amount);
  void AddGem(int amount);
  void AddEnergy(int value, bool UpdateUI);
  int EnergyCap() const;
  enum class EnergyDriver { TopBar, Board };
  /// Grants the points that are due now. Answers the seconds to the next point as they stood before the grant, or none
  /// at the cap.
  std::optional<int> RegenerateEnergy(EnergyDriver driver);
  /// Seconds since the running regeneration period began. These readings of saved stamps first believe them (`Clock`).
  int SecondsIntoEnergyPeriod();
  /// Begins a regeneration period that has already run for that long.
  void StartEnergyPeriod(int secondsAlreadyRun = 0);
  bool IsUnlimitedEnergy();
  int CalculateTimePassUnlimitedEnergy();
  void AddUnlimitedEnergy(int minutes);
  int UnlimitedEnergyDuration() const { return gameData.unlimitedEnergyTime; }
  void SetUnlimitedEnergyDuration(int value) { gameData.unlimitedEnergyTime = std::max(0, value); }
  Moment UnlimitedEnergyTimeStamp() const { return gameData.unlimitedEnergyTimeStamp; }
  void SetUnlimitedEnergyTimeStamp(Moment value) { gameData.unlimitedEnergyTimeStamp = value; }
  /// Moves the stamp on by that many seconds, to now at the latest.
  void MoveUnlimitedEnergyTimeStamp(int seconds);
  int Level() const { return gameData.Level; }
  void SetLevel(int value);
  bool CanLevelUp();

  // Orders, levels and tutorials (data_controller_tasks.cpp). A lookup that finds nothing answers null.
  const GameTask* GetGameTaskData(const std::string& TaskID) const;
  /// Points into `ListGameCurrentTasks`, so it lasts only until an order opens or ends.
  const GameTask* GetCurrentTaskData(const std::string& TaskID) const;
  /// Null past the last level, which counts as a level without orders that never completes.
  const PlayerLevelData* GetPlayerLevelData(int level);
  const MilestonesData* GetCurrentMilestonesData() const;
  const DiscoveryReward* GetDiscoveryReward(int level) const;
  bool IsDoneTask(const std::string& TaskID) const;
  bool IsInCurrentTask(const std::string& TaskID) const;
  bool IsDoneTutorial(const std::string& TutID) const;
  /// Whether an open order can be served now.
  bool IsCompleteTask(const std::string& ID);
  bool TaskConditionContainItem(const std::string& itemID) const;
  bool TaskConditionComplete(const std::string& itemID) const;
  /// The share of the level's orders that are done.
  float GetTaskLevelProgress();
  void AddGameDataCurrentTask(const std::string& TaskID) { gameData.CurrentTasks.push_back(TaskID); }
  void AddCheckFADoneTasks(const std::string& TaskID);
  void RemoveCheckFADoneTasks(const std::string& TaskID) { std::erase(gameData.CheckFADoneTasks, TaskID); }
  void ReSetListGameCurrentTasks();
  /// Opens the level's orders that are neither open nor done.
  void ReCheckGameTask();
  /// Takes the order's items off the board and finishes it. It pays nothing and does not save.
  void OnFinishTask(GameTask gameTask);
  void OnFastFinishTask(GameTask gameTask);
  /// Destroys one random free board item per unit of the conditions.
  void TakeItemsFromBoard(const std::vector<KeyValue>& conditions);
  /// Saves when the id is new.
  void AddDoneTutorial(const std::string& tutID);
  /// Records the id as above, and as under way until `EndTutorial`.
  void BeginTutorial(const std::string& tutID);
  void EndTutorial(const std::string& tutID);
  /// Whether this start offers the tutorial again, since the last one ended before the tutorial did.
  bool IsResumedTutorial(const std::string& tutID) const;
  /// A restart resumes the tutorial at that step, and saves this with what the step before it did.
  void NoteTutorialStep(const std::string& tutID, int step);
  /// The step at which a tutorial that a restart cut short resumes; 0 for one that starts afresh.
  int TutorialStepToResume(const std::string& tutID) const;
  /// Opens the discovery reward on the first sighting of a listed item.
  void CheckGetReward(const std::string& ItemID, int level);

  // Items (data_controller_items.cpp).
  const ItemDataBase* GetItemDataBase(const std::string& ID);
  const KeyValueMaxLevel* GetInfoMaxLevel(int ID);
  int GetCurrentUnlockItemLevel(int ID) const;
  int GetItemValue(const IngameItemData& iid);
  void RemoveIngameItemData(ItemRecord iid) { std::erase(gameData.IIDOnBoard, iid); }
  /// Counts free items only: none in a bubble, cobweb or carton.
  int CountItem(const std::string& ItemID) const;
  ItemRecord GetRandomIngameItemData(const std::string& ID) const;
  bool CanPutItemInInventory() const { return std::ssize(gameData.IIDInInventory) < gameData.InventorySlot; }
  std::string GetAmountItemInventory() const;
  void AddItemInventory(ItemRecord iid);
  void RemoveItemInventory(ItemRecord iid) { std::erase(gameData.IIDInInventory, iid); }
  /// `autoInit` refreshes the board's queue button.
  void AddItemInQueue(ItemRecord iid, bool autoInit);
  void RemoveItemInQueue(ItemRecord iid);
  int CountItemInQueue() const { return static_cast<int>(gameData.ListItemInQueue.size()); }
  void SetCurrentUnlockChest(const std::string& InstanceID);
  /// Frees the one opening slot if this item holds it.
  void CheckCurrentUnlockChest(const std::string& InstanceID);
  void CheckCanDropBubble() { CanDropBubble = Level() >= DoubleBubbleConfig.UnlockLevelID; }
  std::vector<int> GetListLinkedItemTypeID(int ItemTypeID) const;
  bool IsContainInListBubbleID(const std::string& ID) const;
  void AddListBubbleID(const std::string& ID) { listBubbleID.push_back(ID); }
  void RemoveListBubbleID(const std::string& ID);

  // Tables.
  std::vector<GameTask> ListGameTasks;
  std::vector<GameTask> ListGameCurrentTasks;
  std::vector<MilestonesData> MilestonesDatas;
  std::vector<std::string> DiscoveryList;
  std::vector<DiscoveryReward> DiscoveryRewards;
  std::vector<ShopItemConfig> itemsConfig;
  tavora::DoubleBubbleConfig DoubleBubbleConfig;
  NewUpdateData newUpdateData;
  VersionApp version;
  RemoteCMP remoteCMP;
  ShowPackForIOSReview showPackForIOSReview;

  // Kept here for other features, and not saved.
  /// A popup is open: its opener sets this and its close clears it.
  bool showPopup = false;
  bool inventoryShow = false;
  /// True until the main menu's first check for start-up popups.
  bool FirstCheckOpen = true;
  bool CanDropBubble = false;
  int interstitialCount = 0;
  int rewardsCount = 0;

 private:
  void OnRegistration() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
  void OnApplicationQuit() override { OnApplicationFocus(false); }
  void TellThatSavingFails(SavingFault fault);
  std::string Encode(const GameData& record) const;
  GameData Decode(const std::string& text) const;
  /// A record that cannot be read is kept aside, and `replacement` says what takes its place.
  std::optional<GameData> ReadSaveFile(const std::string& file, std::string_view replacement);
  void ReadRecord();
  /// What the record's counts may be, by the tables loaded.
  RecordRanges Ranges() const;
  static std::string RecordProblem(const GameData& record);
  /// `newer` is the record that failed the test, if one was read.
  void RestoreFromBackUp(std::optional<GameData> newer);
  void UseRecord(GameData record);
  void RememberHighestLevel();
  void GrantOfflineEnergy();
  void RefreshDailyFeatures();
  void PrepareLevels();
  bool LevelsFindTheirOrders() const;
  void ResumeTutorialsCutShort();
  void OpenRestaurant();
  void OpenTask(const std::string& TaskID);
  bool IsUnlocked(const GameTask& task) const;

  std::string KEY;
  GameData gameData;
  bool loaded = false;
  bool shouldPostData = false;
  Moment postDataTimeStamp;
  /// The item ids of the bubbles made since the launch that still live.
  std::vector<std::string> listBubbleID;
  std::vector<std::string> resumedTutorials;
  // Parsed on first use.
  std::vector<ItemDataBase> ItemDataBases;
  std::vector<KeyValueMaxLevel> ListInfoMaxLevel;
  std::vector<PlayerLevelData> PlayerLevelDatas;
  TableLinks links;
};

/// The scramble key of the save files, from the settings. Throws when it is not 9 ASCII characters.
std::string ReadSaveKey();

/// Short for the store's instance.
inline DataController& Store() { return DataController::Instance(); }

}  // namespace tavora
