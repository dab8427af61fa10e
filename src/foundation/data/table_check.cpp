/*
 * Checks the game's tables for values that play could not use, and reports the flaws instead of
 * throwing or mending them. Each check makes a Findings object, tells it which row it is at, and
 * calls its rule methods, which add a flaw for each broken rule and carry on. Ids that point into
 * other tables are looked up through TableLinks, so the lists a check needs must be set there.
 * CheckLocalTables runs the checks over the local copies of the tables, and Describe turns flaws
 * into text.
 */
#include "foundation/data/table_check.h"

#include <set>

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "board/items/item_ids.h"
#include "economy/ads/ads_settings.h"
#include "economy/ads/player_classify_controller.h"
#include "economy/pass/event_pass_data_controller.h"
#include "economy/store/iap_pack_helper.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "foundation/data/board_rule.h"
#include "foundation/data/game_data.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/tables.h"
#include "foundation/rewards/payout.h"
#include "progression/decoration/decoration_state.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

// Taken from the controller, so the check follows when its number of classes changes.
constexpr size_t kPlayerClasses = PlayerClassifyController::kClassCount;
constexpr size_t kClassThresholds = PlayerClassifyController::kThresholdCount;

/// Gathers the flaws of one table, row by row.
class Findings {
 public:
  // Only a reference is kept, so the links must outlive this object; a temporary passed here would
  // dangle.
  explicit Findings(const TableLinks& links) : links(links) {}

  /// The row that the next findings are about; `index` counts from 0.
  void AtRow(size_t index, std::string_view id = {}) {
    // Rows are counted from 1 in the text: index 4 with the id "x" gives "5 (x)", and without an
    // id "5".
    row = id.empty() ? std::to_string(index + 1) : fmt::format("{} ({})", index + 1, id);
  }
  void AtTable() { row.clear(); }

  // The problem's text is built by the caller even when the rule holds, so it must be possible to
  // format it from sound values too. A broken rule does not stop the check, so one run gathers all
  // the flaws it can find.
  void Expect(bool sound, std::string_view field, std::string problem) {
    if (!sound) flaws.push_back({row, std::string(field), std::move(problem)});
  }
  void AtLeast(int value, int least, std::string_view field) {
    Expect(value >= least, field, fmt::format("{} is below {}", value, least));
  }
  /// Counts, caps, times and prices.
  void NotNegative(std::initializer_list<std::pair<int, const char*>> fields) {
    for (const auto& [value, field] : fields) AtLeast(value, 0, field);
  }
  /// A number written as text, such as a count; none when it is not one or lies below `least`.
  std::optional<int> Number(const std::string& text, int least, std::string_view field) {
    // With a least of 1, "3" yields 3, while "0" and "abc" each add one flaw and yield nothing. A
    // caller that uses the result therefore never works with a number below the limit.
    const auto number = ParseNumber<int>(text);
    Expect(number.has_value(), field, fmt::format("\"{}\" is not a number", text));
    if (number) AtLeast(*number, least, field);
    return number && *number >= least ? number : std::nullopt;
  }
  // The argument says whether the list is empty, not whether it is sound, so callers pass empty()
  // as it is.
  void NotEmpty(bool empty, std::string_view field) { Expect(!empty, field, "the table needs rows here"); }

  // The links must hold an item list, since it is dereferenced without a test.
  void Item(const std::string& id, std::string_view field) {
    Expect(FindBy(*links.items, &ItemDataBase::ID, id), field, fmt::format("no item is \"{}\"", id));
  }
  /// An id that may also be "0" or empty, for none.
  void ItemOrNone(const std::string& id, std::string_view field) {
    if (!id.empty() && id != "0") Item(id, field);
  }
  void Piece(const std::string& furniture, std::string_view field) {
    // The name may yield no number at all; that counts as an unknown piece, and testing it first
    // keeps the optional from being read while empty.
    const std::optional<int> id = FurnitureName(furniture).id;
    Expect(id && Contains(links.pieces, *id), field, fmt::format("no piece of furniture is \"{}\"", furniture));
  }
  void Order(const std::string& id, std::string_view field) {
    // Looks in the order list of the links, which CheckOrders replaces by the table under check.
    Expect(FindBy(*links.orders, &GameTask::TaskID, id), field, fmt::format("no order is \"{}\"", id));
  }

  /// Item ids, each with a count of at least 1.
  void Counts(const std::vector<KeyValue>& pairs, std::string_view field) {
    // The id and the count are judged apart, so a pair with both wrong adds two flaws.
    for (const KeyValue& pair : pairs) {
      Item(pair.Key, field);
      Number(pair.Value, 1, field);
    }
  }
  void Rewards(const RewardList& rewards, std::string_view field) {
    for (const KeyValue& reward : rewards) {
      // A currency's key is no item id, so only the other keys are looked up among the items.
      if (!CurrencyOfKey(reward.Key)) Item(reward.Key, field);
      Number(reward.Value, 1, field);
    }
  }
  /// Weights and the countdowns that force a drop: the same ids in the same order, none below 0, one weight above it.
  void Drops(const std::vector<KeyValue>& weights, const std::vector<KeyValue>& countdowns,
             std::string_view weightsField, std::string_view countdownsField) {
    bool weighs = false;
    for (const KeyValue& weight : weights) {
      Item(weight.Key, weightsField);
      // A weight that is no number, or lies below 0, has already added its flaw and counts as 0
      // here. Weights of "0" and "5" pass, while "0" and "0" leave nothing that could be drawn.
      weighs |= Number(weight.Value, 0, weightsField).value_or(0) > 0;
    }
    // An empty list passes, since many items drop nothing; CheckItem decides which items must have
    // one.
    if (!weights.empty()) Expect(weighs, weightsField, "no weight is above 0");
    for (const KeyValue& countdown : countdowns) Number(countdown.Value, 0, countdownsField);
    const auto keys = [](const std::vector<KeyValue>& pairs) {
      std::vector<std::string> keys;
      for (const KeyValue& pair : pairs) keys.push_back(pair.Key);
      return keys;
    };
    // The comparison minds order and length: ids A, B against B, A is a flaw, while two empty
    // lists agree.
    Expect(keys(weights) == keys(countdowns), countdownsField,
           fmt::format("does not list the ids of {}", weightsField));
  }
  void Unique(std::set<std::string>& seen, const std::string& id, std::string_view field) {
    // insert reports whether the id was new, so the first use passes and each repeat adds a flaw.
    // The caller owns the set, which has to last over all the rows that are compared.
    Expect(seen.insert(id).second, field, fmt::format("\"{}\" is listed twice", id));
  }

  TableFlaws flaws;

 private:
  const TableLinks& links;
  // Empty until the first AtRow, so flaws found before it concern the table as a whole.
  std::string row;
};

// Kinds that need a drop list even when CanDropItem says no.
bool IsOpenable(int kind) { return kind == item_kind::kChest || kind == item_kind::kTimedBox; }

// Two equal items make one of the next level, so a result lower down its chain, or the item itself, would mint items.
void MergeResult(Findings& found, const ItemDataBase& item, const std::vector<ItemDataBase>& items) {
  // The top of a chain merges into nothing, so its MergeID is not looked at.
  if (item.IsMaxLevel()) return;
  const ItemDataBase* result = FindBy(items, &ItemDataBase::ID, item.MergeID);
  // Item repeats the failed search in links.items, which CheckItems points at this same list, and
  // so records the flaw.
  if (!result) return found.Item(item.MergeID, "MergeID");
  // An item of level 3 must lead to level 4 of the same chain; level 5, or level 4 of another
  // chain, is a flaw.
  found.Expect(result->ItemTypeID == item.ItemTypeID && result->ItemLevel == item.ItemLevel + 1, "MergeID",
               fmt::format("\"{}\" is not the next level of its chain", item.MergeID));
}

void CheckItem(Findings& found, const ItemDataBase& item, const std::vector<ItemDataBase>& items) {
  found.Expect(!item.ID.empty(), "ID", "is empty");
  MergeResult(found, item, items);
  // An item can say that it has no last drop in three ways: kNothing, "0" or an empty text.
  if (item.DropItemLastID != item_id::kNothing) found.ItemOrNone(item.DropItemLastID, "DropItemLastID");
  found.NotNegative({{item.ItemLevel, "ItemLevel"},
                     {item.Cost, "Cost"},
                     {item.SellPrice, "SellPrice"},
                     {item.MaxStack, "MaxStack"},
                     {item.NumberDropPerStack, "NumberDropPerStack"},
                     {item.StackRecharge, "StackRecharge"},
                     {item.SpeedUpCost, "SpeedUpCost"},
                     {item.MaxStackSubType, "MaxStackSubType"},
                     {item.DropPerStackSubType, "DropPerStackSubType"},
                     {item.SubTypeRecharge, "SubTypeRecharge"}});
  found.Drops(item.DropItem, item.DropItemPoint, "DropItem", "DropItemPoint");
  // Drops accepts two empty lists, so an item that has to drop something needs this test of its
  // own.
  if (item.CanDropItem() || IsOpenable(item.ItemType)) found.Expect(!item.DropItem.empty(), "DropItem", "is empty");
  found.Drops(item.SubTypeDrop, item.SubTypeDropPoint, "SubTypeDrop", "SubTypeDropPoint");
  if (item.HasSubDrops()) found.Expect(!item.SubTypeDrop.empty(), "SubTypeDrop", "is empty");
}

// Shared by the main and the daily orders. The set of ids comes from the caller, which keeps one
// for its whole table.
void CheckOrder(Findings& found, const GameTask& order, std::set<std::string>& ids) {
  found.Unique(ids, order.TaskID, "TaskID");
  found.Counts(order.CompleteCondition, "CompleteCondition");
  found.Rewards(order.Rewards, "Rewards");
  for (const KeyValue& requirement : order.UnlockRequirements) {
    // A key that does not parse gives an empty optional, which equals neither kind below, so it
    // adds one flaw and no more. Other kinds pass with their value unread.
    const auto kind = found.Number(requirement.Key, 0, "UnlockRequirements");
    if (kind == GameTask::kNeedsLevel) found.Number(requirement.Value, 1, "UnlockRequirements");
    // The order to wait for is looked up for level tasks alone, as other orders do not have their
    // requirements checked in play.
    if (kind == GameTask::kNeedsOrderDone && order.IsLevelTask()) found.Order(requirement.Value, "UnlockRequirements");
  }
}

std::vector<int> PieceIds(const DecorationCollection& pieces) {
  std::vector<int> ids;
  for (const DecorationData& row : pieces.decorationsCollection) ids.push_back(row.id);
  return ids;
}

}  // namespace

// A flaw at row "5 (x)" in Cost reads "row 5 (x), Cost: -1 is below 0"; one without a row starts
// at the field.
std::string Describe(const TableFlaw& flaw) {
  return flaw.row.empty() ? fmt::format("{}: {}", flaw.field, flaw.problem)
                          : fmt::format("row {}, {}: {}", flaw.row, flaw.field, flaw.problem);
}

std::string Describe(const TableFlaws& flaws) {
  if (flaws.empty()) return "";
  const std::string first = Describe(flaws.front());
  // Three flaws give the first one's text and "(and 2 more)"; a single flaw gets no suffix.
  return flaws.size() == 1 ? first : fmt::format("{} (and {} more)", first, flaws.size() - 1);
}

TableFlaws CheckItems(const std::vector<ItemDataBase>& items, const TableLinks& /*links*/) {
  // The items are checked against themselves, so a table that adds an item and a merge into it
  // passes. The links passed in go unused; the parameter keeps the signature that the other checks
  // have. Only the item list is set here, so the rules used below must not ask for orders or
  // pieces.
  const TableLinks own{.items = &items};
  Findings found(own);
  // Stands before the first AtRow, so the flaw names no row: the item is missing from the table as
  // a whole.
  found.Expect(FindBy(items, &ItemDataBase::ID, item_id::kFallback), "ID",
               fmt::format("the fallback item \"{}\" is missing", item_id::kFallback));
  std::set<std::string> ids;
  for (size_t i = 0; i < items.size(); ++i) {
    found.AtRow(i, items[i].ID);
    found.Unique(ids, items[i].ID, "ID");
    CheckItem(found, items[i], items);
  }
  return found.flaws;
}

TableFlaws CheckChains(const std::vector<KeyValueMaxLevel>& chains, const TableLinks& links) {
  Findings found(links);
  for (size_t i = 0; i < chains.size(); ++i) {
    found.AtRow(i, chains[i].Key);
    // KeyValueMaxLevel::GetKeyToInt throws on a key that is no number, so such a key is caught
    // here.
    found.Number(chains[i].Key, 0, "Key");
    // The list is split at the commas and each part is looked up, so one row can add several
    // flaws.
    for (const std::string& id : Split(chains[i].Value, ',')) found.Item(id, "Value");
    found.AtLeast(chains[i].LevelThreshold, 0, "LevelThreshold");
  }
  return found.flaws;
}

TableFlaws CheckOrders(const std::vector<GameTask>& orders, const TableLinks& links) {
  // An order may wait for another order of the same table.
  TableLinks withOwnOrders = links;
  // Only the copy is changed, so the caller's links keep their own order list. The copy must be
  // declared before Findings, which refers to it.
  withOwnOrders.orders = &orders;
  Findings found(withOwnOrders);
  found.NotEmpty(orders.empty(), "TaskID");
  std::set<std::string> ids;
  for (size_t i = 0; i < orders.size(); ++i) {
    found.AtRow(i, orders[i].TaskID);
    CheckOrder(found, orders[i], ids);
    // An order may go without furniture, whereas CheckLevels demands a piece for each level.
    if (!orders[i].FunitureID.empty()) found.Piece(orders[i].FunitureID, "FunitureID");
  }
  return found.flaws;
}

TableFlaws CheckDailyOrders(const std::vector<DailyGameTask>& orders, const TableLinks& links) {
  Findings found(links);
  // Ids have to be unique within the daily table only; they are not compared with those of the
  // main orders.
  std::set<std::string> ids;
  for (size_t i = 0; i < orders.size(); ++i) {
    const DailyGameTask& order = orders[i];
    found.AtRow(i, order.GameTask.TaskID);
    // An order named in a requirement is looked up among the main orders of the links, not among
    // the daily ones.
    CheckOrder(found, order.GameTask, ids);
    found.AtLeast(order.LevelUnlock, 0, "LevelUnlock");
    found.AtLeast(order.TimeLimit, 0, "TimeLimit");
  }
  return found.flaws;
}

TableFlaws CheckLevels(const std::vector<PlayerLevelData>& levels, const TableLinks& links) {
  Findings found(links);
  found.NotEmpty(levels.empty(), "Level");
  std::set<std::string> pieces;
  for (size_t i = 0; i < levels.size(); ++i) {
    const PlayerLevelData& level = levels[i];
    found.AtRow(i);
    // A player rises one level at a time, so each row must be the one after the row before it.
    found.Expect(level.Level == static_cast<int>(i) + 1, "Level", fmt::format("{} is not {}", level.Level, i + 1));
    found.AtLeast(level.Exp, 0, "Exp");
    found.Rewards(level.Rewards, "Rewards");
    found.Expect(!level.TaskRequire.empty(), "TaskRequire", "names no order");
    for (const std::string& order : level.TaskRequire) found.Order(order, "TaskRequire");
    // Called even for an empty name, so a level without furniture is a flaw.
    found.Piece(level.FunitureID, "FunitureID");
    // Compared by number, so two spellings that lead to the same piece still clash. A name without
    // a number has had its flaw from Piece and is left out.
    if (const std::optional<int> piece = FurnitureName(level.FunitureID).id)
      found.Unique(pieces, std::to_string(*piece), "FunitureID");
  }
  return found.flaws;
}

TableFlaws CheckMilestones(const std::vector<MilestonesData>& milestones, const TableLinks& links) {
  Findings found(links);
  // Starting at 0 makes the first ID at least 1.
  int previous = 0;
  for (size_t i = 0; i < milestones.size(); ++i) {
    const MilestonesData& milestone = milestones[i];
    found.AtRow(i);
    // exchange stores this ID for the next row and returns the one before it. IDs 1, 3, 3 add a
    // flaw at the third row; after 5, 2, 3 only the 2 is flawed, since 3 is compared with 2.
    found.Expect(milestone.ID > std::exchange(previous, milestone.ID), "ID", "does not rise");
    found.AtLeast(milestone.Exp, 0, "Exp");
    found.Rewards(milestone.Rewards, "Rewards");
    for (const int level : milestone.LevelRequire) found.AtLeast(level, 1, "LevelRequire");
  }
  return found.flaws;
}

TableFlaws CheckFirstDrops(const std::vector<InitItemIDs>& scripts, const TableLinks& links) {
  Findings found(links);
  for (size_t i = 0; i < scripts.size(); ++i) {
    found.AtRow(i, scripts[i].ItemIDRoots);
    // Only the drops are looked up; ItemIDRoots serves as the row's label.
    for (const std::string& id : scripts[i].DropIDs) found.Item(id, "DropIDs");
  }
  return found.flaws;
}

TableFlaws CheckFirstBoard(const std::vector<std::shared_ptr<IngameItemData>>& items, const TableLinks& links) {
  Findings found(links);
  found.NotEmpty(items.empty(), "ID");
  // One set of cells for the whole table, as it has to remember the cells that earlier rows took.
  BoardCells cells;
  for (size_t i = 0; i < items.size(); ++i) {
    const IngameItemData& item = *items[i];
    found.AtRow(i, item.ID);
    found.Item(item.ID, "ID");
    const std::string cell = fmt::format("{}_{}", item.Point.X, item.Point.Y);
    // Taken once and the answer kept, because a second Take of the same item would meet the cell
    // it has just claimed.
    const Standing standing = cells.Take(item);
    // A standing is one value, so at most one of these two tests adds a flaw.
    found.Expect(standing != Standing::OffTheBoard, "Point", fmt::format("the cell {} is off the board", cell));
    found.Expect(standing != Standing::CellTaken, "Point", fmt::format("\"{}\" is listed twice", cell));
    found.Expect(HasKnownState(item), "ITEM_STATUS",
                 fmt::format("{} is no status", static_cast<int>(item.ITEM_STATUS)));
  }
  return found.flaws;
}

TableFlaws CheckBubbles(const DoubleBubbleConfig& config, const TableLinks& links) {
  Findings found(links);
  found.NotNegative({{config.UnlockLevelID, "UnlockLevelID"},
                     {config.Change209_4_1_Percent, "Change209_4_1_Percent"},
                     {config.LuckyGiftPercent, "LuckyGiftPercent"},
                     {config.MainTaskRequiredPercent, "MainTaskRequiredPercent"},
                     {config.MainTaskRequiredItemTypeIDPercent, "MainTaskRequiredItemTypeIDPercent"},
                     {config.MaxDoubleBubble, "MaxDoubleBubble"}});
  // The first entry spells out std::pair, from which the loop deduces the type of the bare braces
  // after it. The pairs hold pointers, so the lists are not copied.
  for (const auto& [list, field] : {std::pair{&config.BasePercent, "BasePercent"},
                                    {&config.PerLevel, "PerLevel"},
                                    {&config.Max, "Max"},
                                    {&config.GemBonus, "GemBonus"},
                                    {&config.GemBonusMax, "GemBonusMax"}})
    for (const int value : *list) found.AtLeast(value, 0, field);
  for (const std::string& id : config.NoneDropBubble) found.Item(id, "NoneDropBubble");
  for (const KeyValue& link : config.LinkedItemTypeID) {
    // Both sides are chain numbers, so they are checked as numbers and not looked up among the
    // items.
    found.Number(link.Key, 0, "LinkedItemTypeID");
    found.Number(link.Value, 0, "LinkedItemTypeID");
  }
  return found.flaws;
}

TableFlaws CheckShopItems(const std::vector<ShopItemConfig>& entries, const TableLinks& links) {
  Findings found(links);
  for (size_t i = 0; i < entries.size(); ++i) {
    const ShopItemConfig& entry = entries[i];
    found.AtRow(i, entry.ID);
    found.Item(entry.ID, "ID");
    for (const KeyValue& cost : entry.Cost) {
      // Narrower than a reward's keys: "Energy" can be given as a reward but is a flaw as a price.
      found.Expect(cost.Key == "Coin" || cost.Key == "Gem", "Cost", fmt::format("\"{}\" is no currency", cost.Key));
      // A price may be 0, whereas the count of a reward must be at least 1.
      found.Number(cost.Value, 0, "Cost");
    }
    found.NotNegative({{entry.Ads, "Ads"},
                       {entry.Type_ID, "Type_ID"},
                       {entry.LevelThreshold, "LevelThreshold"},
                       {entry.Limit, "Limit"}});
  }
  return found.flaws;
}

TableFlaws CheckDiscoveryList(const std::vector<std::string>& ids, const TableLinks& links) {
  Findings found(links);
  for (size_t i = 0; i < ids.size(); ++i) {
    found.AtRow(i);
    // The row carries no id, since the message quotes the entry itself.
    found.Item(ids[i], "ID");
  }
  return found.flaws;
}

TableFlaws CheckDiscoveryRewards(const std::vector<DiscoveryReward>& rewards, const TableLinks& links) {
  Findings found(links);
  for (size_t i = 0; i < rewards.size(); ++i) {
    found.AtRow(i);
    // Item levels count from 1 here, so a reward for level 0 is a flaw.
    found.AtLeast(rewards[i].Level, 1, "Level");
    found.Rewards(rewards[i].Rewards, "Rewards");
  }
  return found.flaws;
}

TableFlaws CheckPassSeason(const EventPassData& season, const TableLinks& links) {
  Findings found(links);
  // The season is a single record, so its flaws name a field and no row.
  found.AtLeast(season.level, 0, "level");
  found.AtLeast(season.time, 0, "time");
  return found.flaws;
}

TableFlaws CheckPassLevels(const ItemEventPassDataDefaults& table, const TableLinks& links) {
  Findings found(links);
  const auto& levels = table.ItemEventPass;
  // The count has to match exactly: a longer table is as much a flaw as a shorter one. The rows
  // are still checked when it does not match.
  found.Expect(levels.size() == event_pass::kLevelCount, "ItemEventPass",
               fmt::format("holds {} levels, not {}", levels.size(), event_pass::kLevelCount));
  int previous = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const ItemEventPassDataDefault& level = levels[i];
    found.AtRow(i);
    // Each level must ask for more tickets than the one before it, and the first for at least 1.
    // Requirements of 10, 20, 20 add a flaw at the third row.
    found.Expect(level.ticketRequire > std::exchange(previous, level.ticketRequire), "ticketRequire", "does not rise");
    found.Expect(!level.itemFree.items.empty(), "itemFree", "holds no reward");
    found.Expect(!level.itemVip.items.empty(), "itemVip", "holds no reward");
    found.Expect(level.itemVip.items.size() <= event_pass::kMostPaidRewards, "itemVip", "holds too many rewards");
    for (const event_pass::Item& reward : level.itemFree.items) {
      // A perk is neither a currency nor an item, so it would fail the lookup. Other rewards are
      // wrapped in a list of one and follow the rules of reward lists; a number of 0 becomes "0"
      // and is flawed as below 1.
      if (!reward.IsPerk()) found.Rewards({{reward.typeReward, std::to_string(reward.number)}}, "itemFree");
    }
    for (const event_pass::Item& reward : level.itemVip.items) {
      if (!reward.IsPerk()) found.Rewards({{reward.typeReward, std::to_string(reward.number)}}, "itemVip");
    }
  }
  return found.flaws;
}

TableFlaws CheckPieces(const DecorationCollection& pieces, const TableLinks& links) {
  Findings found(links);
  found.NotEmpty(pieces.decorationsCollection.empty(), "decorationsCollection");
  std::set<std::string> ids;
  for (size_t i = 0; i < pieces.decorationsCollection.size(); ++i) {
    const DecorationData& piece = pieces.decorationsCollection[i];
    found.AtRow(i, std::to_string(piece.id));
    // Turned into text because Unique keeps texts; equal numbers give equal texts, so repeats
    // still show.
    found.Unique(ids, std::to_string(piece.id), "id");
    for (const int price : piece.skinPrices) found.AtLeast(price, 0, "skinPrices");
  }
  return found.flaws;
}

TableFlaws CheckPlayerClasses(const PlayerClassifyData& classes, const TableLinks& links) {
  Findings found(links);
  // A class that the table leaves out would play on built-in defaults that no one chose.
  for (const auto& [count, field] : {std::pair{classes.adsSettingsCollection.size(), "adsSettingsCollection"},
                                     {classes.adsFullConditions.size(), "adsFullConditions"}})
    found.Expect(count == kPlayerClasses, field, fmt::format("holds {} classes, not {}", count, kPlayerClasses));
  // More thresholds than needed are accepted, unlike the class counts above, which must match.
  for (const auto& [count, field] : {std::pair{classes.moneyThreshold.size(), "moneyThreshold"},
                                     {classes.LevelThresholds.size(), "LevelThresholds"}})
    found.Expect(count >= kClassThresholds, field, fmt::format("holds {} thresholds, not {}", count, kClassThresholds));
  for (size_t i = 0; i < classes.adsSettingsCollection.size(); ++i) {
    // The row is the class, so the flaws of all the settings within one class carry the same row
    // number.
    found.AtRow(i);
    for (const AdsSetting& setting : classes.adsSettingsCollection[i].adsSettings)
      found.NotNegative({{setting.adsQuota, "adsQuota"}, {setting.adsCooldown, "adsCooldown"}});
  }
  return found.flaws;
}

std::map<std::string, TableFlaws> CheckLocalTables() {
  std::map<std::string, TableFlaws> found;
  const auto items = LoadLocal(tables::kItems);
  const auto orders = LoadLocal(tables::kOrders);
  // The links point at the two lists above, which stay alive until the loop over the tables is
  // done.
  const TableLinks links{.items = &items, .orders = &orders, .pieces = LocalPieces()};
  tables::ForEach([&](const auto& table) {
    // The try sits inside the loop, so a table whose text does not parse here gets one flaw and
    // the tables after it are still checked.
    try {
      const auto local = LoadLocal(table);
      // A table without a check gets an empty list, so its key is in the result as well and reads
      // as having no flaws.
      found[table.key] = table.check ? table.check(local, links) : TableFlaws{};
    } catch (const json::Error& error) {
      // Assigns a list of one flaw; its row stays empty, as there are no rows to speak of when the
      // text cannot be read.
      found[table.key] = {{.field = "(the text)", .problem = fmt::format("it does not parse: {}", error.what())}};
    }
  });
  return found;
}

// Reads the local table anew at each call, so a caller with many lookups should keep the result.
std::vector<int> LocalPieces() { return PieceIds(LoadLocal(tables::kPieces)); }

}  // namespace tavora
