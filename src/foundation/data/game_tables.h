// The rows of the tables that tune the game.
#pragma once

#include <optional>

#include "foundation/data/key_value.h"

namespace tavora {

/// A chain of items; a row of "Info_Max_Level".
struct KeyValueMaxLevel {
  /// The chain's number.
  std::string Key;
  /// Its item ids, separated by commas.
  std::string Value;
  /// Where its items come from, separated by commas.
  std::string Source;
  int LevelThreshold = 0;
  JSON_FIELDS(Key, Value, Source, LevelThreshold)

  int GetKeyToInt() const { return KeyValue{Key, Value}.GetKeyToInt(); }
};

/// An order; a row of "task_data".
struct GameTask {
  /// Keys of `UnlockRequirements`.
  static constexpr int kNeedsOrderDone = 1, kNeedsLevel = 2;

  std::string TaskID;
  int TaskType = 0;
  /// Checked for level tasks only.
  std::vector<KeyValue> UnlockRequirements;
  /// Item id and the count needed on the board.
  std::vector<KeyValue> CompleteCondition;
  std::string FunitureID;
  RewardList Rewards;
  JSON_FIELDS(TaskID, TaskType, UnlockRequirements, CompleteCondition, FunitureID, Rewards)

  /// A level task is claimed in the task detail; its card on the board pays nothing.
  bool IsLevelTask() const { return TaskType == 4 || TaskType == 5; }
};

/// A row of "DailyTask".
struct DailyGameTask {
  tavora::GameTask GameTask;
  int ItemType = 0;
  int LevelUnlock = 0;
  int SetNo = 0;
  /// Seconds that it stays open.
  int TimeLimit = 0;
  JSON_FIELDS(GameTask, ItemType, LevelUnlock, SetNo, TimeLimit)
};

/// The scripted first drops of a family of sources; a row of "First_Drops_Data".
struct InitItemIDs {
  /// Chain and kind, such as "1_2".
  std::string ItemIDRoots;
  std::vector<std::string> DropIDs;
  JSON_FIELDS(ItemIDRoots, DropIDs)
};

/// A row of "Level_Data".
struct PlayerLevelData {
  int Level = 0;
  int Exp = 0;
  RewardList Rewards;
  std::vector<std::string> TaskRequire;
  std::string FunitureID;
  std::string StoryID;
  std::string IconID;
  JSON_FIELDS(Level, Exp, Rewards, TaskRequire, FunitureID, StoryID, IconID)
};

/// A row of "Milestones_Data".
struct MilestonesData {
  int ID = 0;
  int Exp = 0;
  RewardList Rewards;
  std::vector<int> LevelRequire;
  std::string IconID;
  JSON_FIELDS(ID, Exp, Rewards, LevelRequire, IconID)
};

/// "Double_Bubble_Config": the chances of a bubble after a merge. The lists are indexed by the result's kind less 1.
struct DoubleBubbleConfig {
  int UnlockLevelID = 0;
  std::vector<std::string> NoneDropBubble;
  std::vector<int> BasePercent, PerLevel, Max;
  int Change209_4_1_Percent = 0;
  int LuckyGiftPercent = 0;
  int MainTaskRequiredPercent = 0;
  int MainTaskRequiredItemTypeIDPercent = 0;
  std::vector<int> GemBonus, GemBonusMax;
  int MaxDoubleBubble = 0;
  /// A chain, and the chain that it is linked to.
  std::vector<KeyValue> LinkedItemTypeID;
  JSON_FIELDS(UnlockLevelID, NoneDropBubble, BasePercent, PerLevel, Max, Change209_4_1_Percent, LuckyGiftPercent,
              MainTaskRequiredPercent, MainTaskRequiredItemTypeIDPercent, GemBonus, GemBonusMax, MaxDoubleBubble,
              LinkedItemTypeID)
};

/// A row of "Shop_Item_Config".
struct ShopItemConfig {
  std::string ID;
  std::vector<KeyValue> Cost;
  int Ads = 0;
  int Type_ID = 0;
  int LevelThreshold = 0;
  int Limit = 0;
  JSON_FIELDS(ID, Cost, Ads, Type_ID, LevelThreshold, Limit)

  std::optional<KeyValue> GetCost(std::string_view costType) const {
    for (const KeyValue& cost : Cost)
      if (cost.Key == costType) return cost;
    return std::nullopt;
  }
};

/// A row of "DiscoveryRewards", by item level.
struct DiscoveryReward {
  int Level = 0;
  RewardList Rewards;
  JSON_FIELDS(Level, Rewards)
};

struct ShowPackForIOSReview {
  bool isShow = false;
};

/// "version_data".
struct VersionApp {
  std::string androidVersion;
  std::string iosVersion;
  int RateUs = 1;
  std::vector<std::string> CheatIDs;
  JSON_FIELDS(androidVersion, iosVersion, RateUs, CheatIDs)
};

/// "new_update".
struct NewUpdateData {
  bool show = false;
  bool obligatory = false;
  JSON_FIELDS(show, obligatory)
};

/// "remote_CMP".
struct RemoteCMP {
  std::string type = "1";
  JSON_FIELDS(type)

  bool AsksForConsent() const { return type == "1"; }
};

/// "test_ids".
struct TestIdCollection {
  std::vector<std::string> ids;
  JSON_FIELDS(ids)
};

}  // namespace tavora
