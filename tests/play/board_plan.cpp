/*
 * Works out the next move from one reading of the board. The constructor sorts the mergeable items
 * into free and cobwebbed ones, takes out of the free ones what the orders can already claim, and
 * notes for each chain what the main orders still lack. NextMove then tries its rules in a fixed
 * order and answers with the first that applies. The lists, the room and hasEnergy are not updated
 * afterwards, so a plan holds for one move and has to be built anew after it.
 */
#include "play/board_plan.h"

#include "board/info_bar/item_prices.h"
#include "board/items/item_data_base.h"
#include "board/items/item_ids.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {
namespace {

using namespace item_kind;

// With fewer free cells the board is tidied before anything more is put on it.
constexpr int kComfortableRoom = 3;
constexpr int kMostDropsAtOnce = 6;
// Products that nobody has ordered yet are merged this far, since later orders rarely ask for less.
constexpr int kStockLevel = 4;
constexpr int kFirstSellingLevel = 5;

const ItemDataBase& Definition(const std::string& id) { return *Store().GetItemDataBase(id); }

bool IsProduct(const ItemDataBase& item) { return item.ItemType == kPlain && item.SellPrice > 0; }

bool IsEnergy(const ItemDataBase& item) {
  return item.ItemTypeID == item_chain::kEnergy || item.ItemTypeID == item_chain::kUnlimitedEnergy;
}

// Looks one drop deep: a source that drops another source of the chain does not count.
bool Yields(const ItemDataBase& source, int chain) {
  return std::ranges::any_of(source.DropItem,
                             [&](const KeyValue& drop) { return Definition(drop.Key).ItemTypeID == chain; });
}

// The chain has to be tested before DisposalOf, whose arguments read its LevelThreshold. An item
// whose chain has no such record is kept.
bool CanDiscard(const ItemDataBase& item) {
  const KeyValueMaxLevel* chain = Store().GetInfoMaxLevel(item.ItemTypeID);
  return Store().Level() >= kFirstSellingLevel && item.ItemType == kPlain && chain &&
         DisposalOf(item, Store().GetCurrentUnlockItemLevel(item.ItemTypeID), chain->LevelThreshold) != Disposal::Keep;
}

}  // namespace

BoardPlan::BoardPlan() {
  const GameData& record = Store().GetGameData();
  // Every item on the board takes a cell, also those that cannot merge and so end up in neither
  // list below.
  room = Point::kColumns * Point::kRows - static_cast<int>(record.IIDOnBoard.size());
  hasEnergy = Store().Energy() > 0 || Store().IsUnlimitedEnergy();
  for (const ItemRecord& item : record.IIDOnBoard)
    if (item->CanMerge()) (item->IsFree() ? spare : cobwebbed).push_back(item);
  // Merge and Discard walk from the front and so take the lowest level first, while Produce walks
  // from the back to find the highest generator. Equal levels keep their board order.
  std::ranges::stable_sort(spare, {}, [](const ItemRecord& item) { return Definition(item->ID).ItemLevel; });

  for (const GameTask& order : Store().ListGameCurrentTasks)
    for (const KeyValue& wanted : order.CompleteCondition) {
      // Each wanted item claims one copy. If two orders want the same dish and one lies on the
      // board, the first order gets it and the second counts as lacking.
      if (SetAside(wanted.Key)) continue;
      const ItemDataBase& item = Definition(wanted.Key);
      lackingChains.push_back(item.ItemTypeID);
      // A new entry starts at 0, so the first lacking level always replaces it. Levels 3 and 5
      // lacking in one chain leave 5.
      lackingLevel[item.ItemTypeID] = std::max(lackingLevel[item.ItemTypeID], item.ItemLevel);
    }
  // Daily orders get what turns up, but no energy is spent on them.
  for (const DailyOrder& entry : record.ListCurrentDailyTasks)
    if (const DailyGameTask* daily = DailyTasksManager::Instance().GetDailyGameTaskData(entry.Key))
      for (const KeyValue& wanted : daily->GameTask.CompleteCondition)
        if (!lackingLevel.contains(Definition(wanted.Key).ItemTypeID)) SetAside(wanted.Key);
}

bool BoardPlan::SetAside(const std::string& id) {
  const auto found = std::ranges::find(spare, id, &IngameItemData::ID);
  if (found == spare.end()) return false;
  spare.erase(found);
  return true;
}

std::optional<BoardMove> BoardPlan::NextMove() const {
  if (Choice move = Merge(false)) return move;
  if (Choice move = UseConsumable(false)) return move;
  // If one or two cells are left and nothing can be cleared, the rules below still get their turn.
  if (room < kComfortableRoom)
    if (Choice move = MakeRoom()) return move;
  // From here on at least one cell is free, so Drops cannot come to 0 taps for want of room.
  if (room == 0) return std::nullopt;
  if (Store().CountItemInQueue() > 0 && room >= kComfortableRoom) return BoardMove{BoardMove::TakeFromQueue};
  if (Choice move = EmptyBox()) return move;
  return hasEnergy ? Produce() : std::nullopt;
}

bool BoardPlan::IsWorthGrowing(const ItemDataBase& item) const {
  if (!IsProduct(item)) return true;
  const auto lacking = lackingLevel.find(item.ItemTypeID);
  // With level 5 lacking, a pair of level 4 still merges and a pair of level 5 stays. With nothing
  // lacking in the chain, level 3 is the last that merges.
  return item.ItemLevel < (lacking == lackingLevel.end() ? kStockLevel : lacking->second);
}

BoardPlan::Choice BoardPlan::Merge(bool anything) const {
  for (auto item = spare.begin(); item != spare.end(); ++item) {
    const ItemDataBase& definition = Definition((*item)->ID);
    if (definition.IsMaxLevel()) continue;
    // Freeing a cobweb also opens the cartons around it.
    if (const auto web = std::ranges::find(cobwebbed, definition.ID, &IngameItemData::ID); web != cobwebbed.end())
      return BoardMove{BoardMove::Merge, *item, *web};
    // The search starts behind the item, so it is never paired with itself.
    const auto twin = std::ranges::find(item + 1, spare.end(), definition.ID, &IngameItemData::ID);
    if (twin != spare.end() && (anything || IsWorthGrowing(definition)))
      return BoardMove{BoardMove::Merge, *twin, *item};
  }
  return std::nullopt;
}

// Energy is kept until it has run out.
BoardPlan::Choice BoardPlan::UseConsumable(bool anything) const {
  for (const ItemRecord& item : spare) {
    const ItemDataBase& definition = Definition(item->ID);
    if (definition.IsUsable() && (anything || !hasEnergy || !IsEnergy(definition)))
      return BoardMove{BoardMove::Use, item};
  }
  return std::nullopt;
}

BoardPlan::Choice BoardPlan::Discard(bool anything) const {
  for (const ItemRecord& item : spare) {
    const ItemDataBase& definition = Definition(item->ID);
    // Without anything, chains that an order still lacks are spared, since their low levels can
    // grow into what is wanted.
    if (CanDiscard(definition) && (anything || !lackingLevel.contains(definition.ItemTypeID)))
      return BoardMove{BoardMove::Discard, item};
  }
  return std::nullopt;
}

BoardPlan::Choice BoardPlan::MakeRoom() const {
  if (Choice move = UseConsumable(true)) return move;
  if (Choice move = Discard(false)) return move;
  // The last resorts wait for a full board: first merging past the useful level, then discarding
  // even from a lacking chain.
  if (room > 0) return std::nullopt;
  if (Choice move = Merge(true)) return move;
  return Discard(true);
}

BoardMove BoardPlan::Drops(const ItemRecord& source) const {
  // With 8 drops left, 4 free cells and 10 energy this gives 4 taps. Energy counts as at least 1,
  // so that a free source or unlimited energy still gets a tap at 0.
  return {.kind = BoardMove::Use,
          .item = source,
          .times = std::min({kMostDropsAtOnce, room, source->CurrentItemCandrop, std::max(1, Store().Energy())})};
}

BoardPlan::Choice BoardPlan::EmptyBox() const {
  for (const ItemRecord& item : spare) {
    const ItemDataBase& definition = Definition(item->ID);
    const bool isChest = definition.ItemType == kChest;
    // A closed chest is opened only while no other is being unlocked. Until it is opened it gives
    // nothing.
    if (isChest && item->UnlockStart == IngameItemData::kClosed && Store().GetGameData().CurrentUnlockChest.empty())
      return BoardMove{BoardMove::OpenChest, item};
    const bool gives = isChest ? item->UnlockStart == IngameItemData::kOpened
                               : definition.CanDropItem() && definition.ItemType != kGenerator;
    if (gives && item->CurrentItemCandrop > 0 && (hasEnergy || definition.ItemType == kFreeSource)) return Drops(item);
  }
  return std::nullopt;
}

BoardPlan::Choice BoardPlan::Produce() const {
  for (const int chain : lackingChains)
    for (auto item = spare.rbegin(); item != spare.rend(); ++item)
      if ((*item)->CurrentItemCandrop > 0 && Definition((*item)->ID).ItemType == kGenerator &&
          Yields(Definition((*item)->ID), chain))
        return Drops(*item);
  // What is lacking may come from a generator that still waits in the queue.
  return BoardMove{Store().CountItemInQueue() > 0 ? BoardMove::TakeFromQueue : BoardMove::AwaitRecharge};
}

}  // namespace tavora
