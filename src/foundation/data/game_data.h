// The save record: all play state of one player.
#pragma once

#include <memory>

#include "foundation/data/game_tables.h"

namespace tavora {

struct DecorationState;
struct IngameItemData;

/// The list that holds an item and the view that shows it share one record.
using ItemRecord = std::shared_ptr<IngameItemData>;
using ItemRecords = std::vector<ItemRecord>;

struct Collectible {
  static constexpr int kGold = 1000000, kGem = 2000000, kEnergy = 3000000, kExperience = 4000000;

  int id = 0;
  int amount = 0;
  JSON_FIELDS(id, amount)
};

/// "collectible_data": what a new game starts with.
struct Collectibles {
  std::vector<Collectible> collectibles;
  JSON_FIELDS(collectibles)
};

/// A daily order's id and the moment it was assigned. Older records kept the local stamp alone, as text, and the UTC
/// one in a second list; both read.
struct DailyOrder {
  std::string Key;
  Moment Value;
  JSON_FIELDS(Key, Value)
  bool operator==(const DailyOrder&) const = default;
};

/// Time stamps are game time stamps: see `ToolHelper`. A `Moment` is saved with its UTC reading beside it.
struct GameData {
  static constexpr int MAX_ENERGY = 100;
  static constexpr int MAX_ENERGY_EVENT_PASS = 150;
  /// The inventory's slots in a new game, which cost nothing.
  static constexpr int kStartingSlots = 3;
  /// The most that can be bought.
  static constexpr int kMostSlots = 32;

  ItemRecords IIDOnBoard;
  ItemRecords IIDInInventory;
  std::vector<InitItemIDs> ListInitItemIDs;
  ItemRecords ListItemInQueue;
  std::vector<std::string> CurrentTasks;
  std::vector<std::string> DoneTasks;
  /// The open orders last found completable.
  std::vector<std::string> CheckFADoneTasks;
  /// Per chain, the highest item level seen.
  std::vector<KeyValue> CurrentUnlockItemLevel;
  std::vector<std::string> Tutorials;
  /// Those of `Tutorials` whose template started and has not come to its end: a quit or a kill cut them short.
  std::vector<std::string> TutorialsUnderWay;
  /// For some of those, the step at which a restart resumes it, as text: the one after the last step whose doing the
  /// save kept.
  std::vector<KeyValue> TutorialStepsUnderWay;
  std::vector<std::shared_ptr<DecorationState>> decorationStates;
  std::vector<Collectible> collectibles;
  std::vector<std::string> ListDiscoveryID;
  std::vector<DailyOrder> ListCurrentDailyTasks;
  /// A mission's id and its progress, "-1" once claimed.
  std::vector<KeyValue> ListDailyMission;
  /// The start of the running regeneration period.
  Moment EnergyTimeStamp;
  /// `unlimitedEnergyTime` seconds were left at this moment.
  Moment unlimitedEnergyTimeStamp;
  int unlimitedEnergyTime = 0;
  int Level = 1;
  /// The id of the current milestone.
  int Day = 1;
  int InventorySlot = kStartingSlots;
  double SaveTime = 0;
  std::string userID;
  /// The instance id of the chest now opening.
  std::string CurrentUnlockChest;
  int PlayerTier = 0;
  double AdsSpeedUpTimeStamp = 0;
  float user_iap_value = 0;
  /// Today's purchases of energy with gems.
  int BuyEnergyByGem = 0;
  /// Mission milestones claimed today.
  int DailyMissionMilstone = 0;
  /// The day of the last daily reset, which the daily orders, missions and energy price belong to. 0 in a record from
  /// before it was kept, which goes by its `SaveTime`.
  int DayOfDailyReset = 0;

  void Fields(json::Archive& archive);
  void ResetListDailyMission() { ListDailyMission.clear(); }
};

}  // namespace tavora
