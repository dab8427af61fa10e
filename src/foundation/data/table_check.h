// The one check of what the rows of the tuning tables mean. A table is held to it where it enters the game: a remote
// table that fails is replaced whole by the local one, and the tests hold every local table to the same check.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavora {

struct ItemDataBase;
struct KeyValueMaxLevel;
struct GameTask;
struct DailyGameTask;
struct PlayerLevelData;
struct MilestonesData;
struct InitItemIDs;
struct IngameItemData;
struct DoubleBubbleConfig;
struct ShopItemConfig;
struct DiscoveryReward;
struct EventPassData;
struct ItemEventPassDataDefaults;
struct DecorationCollection;
struct PlayerClassifyData;

/// One thing wrong with a table.
struct TableFlaw {
  /// Such as "3 (0_1_3)": the place in the table from 1, and the row's id; empty for the table as a whole.
  std::string row;
  std::string field;
  std::string problem;
};
using TableFlaws = std::vector<TableFlaw>;

/// Such as "row 3 (0_1_3), CompleteCondition: "x" is not a number".
std::string Describe(const TableFlaw& flaw);
/// The first flaw, and how many more there are.
std::string Describe(const TableFlaws& flaws);

/// The tables that other tables name, as the game holds them. A table that names none of them needs none of these.
struct TableLinks {
  const std::vector<ItemDataBase>* items = nullptr;
  const std::vector<GameTask>* orders = nullptr;
  /// The furniture of "decoration_data".
  std::vector<int> pieces;
};

TableFlaws CheckItems(const std::vector<ItemDataBase>& items, const TableLinks& links);
TableFlaws CheckChains(const std::vector<KeyValueMaxLevel>& chains, const TableLinks& links);
TableFlaws CheckOrders(const std::vector<GameTask>& orders, const TableLinks& links);
TableFlaws CheckDailyOrders(const std::vector<DailyGameTask>& orders, const TableLinks& links);
TableFlaws CheckLevels(const std::vector<PlayerLevelData>& levels, const TableLinks& links);
TableFlaws CheckMilestones(const std::vector<MilestonesData>& milestones, const TableLinks& links);
TableFlaws CheckFirstDrops(const std::vector<InitItemIDs>& scripts, const TableLinks& links);
TableFlaws CheckFirstBoard(const std::vector<std::shared_ptr<IngameItemData>>& items, const TableLinks& links);
TableFlaws CheckBubbles(const DoubleBubbleConfig& config, const TableLinks& links);
TableFlaws CheckShopItems(const std::vector<ShopItemConfig>& entries, const TableLinks& links);
TableFlaws CheckDiscoveryList(const std::vector<std::string>& ids, const TableLinks& links);
TableFlaws CheckDiscoveryRewards(const std::vector<DiscoveryReward>& rewards, const TableLinks& links);
TableFlaws CheckPassSeason(const EventPassData& season, const TableLinks& links);
TableFlaws CheckPassLevels(const ItemEventPassDataDefaults& table, const TableLinks& links);
TableFlaws CheckPieces(const DecorationCollection& pieces, const TableLinks& links);
TableFlaws CheckPlayerClasses(const PlayerClassifyData& classes, const TableLinks& links);

/// The furniture ids of "decoration_data", which is always the local table.
std::vector<int> LocalPieces();

/// Every local table, each against the other local tables: the flaws found, by table key. A table that does not parse
/// has one flaw that says so.
std::map<std::string, TableFlaws> CheckLocalTables();

}  // namespace tavora
