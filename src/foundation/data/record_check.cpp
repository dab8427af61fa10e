/*
 * Repairs a loaded save record in place, so that its counts, item states and board positions fit
 * the limits of the game and its tables. BringIntoRange makes one Repairs object over the record
 * and runs its steps in a fixed order. A step changes only what is out of range and logs a warning
 * for it. Items that do not fit are moved to the reward queue, not dropped.
 */
#include "foundation/data/record_check.h"

#include "board/items/ingame_item_data.h"
#include "engine/core/log.h"
#include "foundation/data/board_rule.h"
#include "foundation/data/game_data.h"

namespace tavora {
namespace {

constexpr int kFewestSlots = GameData::kStartingSlots;
constexpr int kMostSlots = GameData::kMostSlots;

class Repairs {
 public:
  Repairs(GameData& record, const std::string& file) : record(record), file(file) {}

  void Slots() {
    const int slots = std::clamp(record.InventorySlot, kFewestSlots, kMostSlots);
    // Logged before the assignment below, while the record still holds the old value.
    if (slots != record.InventorySlot) Warn(fmt::format("InventorySlot {} became {}", record.InventorySlot, slots));
    record.InventorySlot = slots;
  }

  // Kept sorted, so the dearest items wait in the queue, which can place them on the board.
  void Inventory() {
    auto& inventory = record.IIDInInventory;
    // Takes items from the end until the rest fit: with 5 items and 3 slots, the fifth and then
    // the fourth join the queue.
    while (std::ssize(inventory) > record.InventorySlot) {
      Warn(fmt::format("{} went to the reward queue, since the inventory holds {} slots", inventory.back()->ID,
                       record.InventorySlot));
      record.ListItemInQueue.push_back(inventory.back());
      inventory.pop_back();
    }
  }

  // A claim raises each by one, so a value beyond the tables would hide milestones that a later table adds.
  void Milestones(const RecordRanges& ranges) {
    // With 20 as the last milestone, a Day of 25 becomes 21, which means that all are claimed. The
    // max keeps the upper bound at 1 or more, since std::clamp is undefined when its bounds cross.
    Clamp(record.Day, 1, std::max(ranges.lastMilestone + 1, 1), "Day");
    Clamp(record.DailyMissionMilstone, 0, ranges.dailyMilestones, "DailyMissionMilstone");
  }

  void Level(int highestLevel) {
    // Only the low end is mended: a level above highestLevel stays as it is.
    if (record.Level >= 1) return;
    const int level = std::max(highestLevel, 1);
    Warn(fmt::format("Level {} became {}", record.Level, level));
    record.Level = level;
  }

  void Amounts() {
    for (Collectible& currency : record.collectibles)
      NotNegative(currency.amount, fmt::format("the amount of currency {}", currency.id));
    NotNegative(record.BuyEnergyByGem, "BuyEnergyByGem");
    NotNegative(record.unlimitedEnergyTime, "unlimitedEnergyTime");
  }

  void States() {
    for (ItemRecords* list : {&record.IIDOnBoard, &record.IIDInInventory, &record.ListItemInQueue})
      for (const ItemRecord& item : *list) State(*item);
  }

  // The queue hands each of them back to a free cell.
  void Cells() {
    BoardCells cells;
    // The first item in the list to claim a cell keeps it, and later ones leave. The predicate
    // appends to a different list from the one being erased, so the walk is not disturbed.
    std::erase_if(record.IIDOnBoard, [&](const ItemRecord& item) {
      const Standing standing = cells.Take(*item);
      if (standing == Standing::Fine) return false;
      Warn(fmt::format("{} at {} went to the reward queue, since {}", item->ID, item->Point.ToString(),
                       standing == Standing::CellTaken ? "another item holds that cell" : "it is off the board"));
      record.ListItemInQueue.push_back(item);
      return true;
    });
  }

 private:
  void Clamp(int& value, int least, int most, const char* field) {
    const int clamped = std::clamp(value, least, most);
    if (clamped != value) Warn(fmt::format("{} {} became {}", field, value, clamped));
    value = clamped;
  }

  void NotNegative(int& amount, const std::string& what) {
    if (amount >= 0) return;
    Warn(fmt::format("{} was {}, now 0", what, amount));
    amount = 0;
  }

  void State(IngameItemData& item) {
    if (HasKnownState(item)) return;
    Warn(fmt::format("the unknown state {} of {} became none", static_cast<int>(item.ITEM_STATUS), item.ID));
    item.ITEM_STATUS = ITEM_STATUS::NONE;
  }

  void Warn(const std::string& change) const { LogWarning("{} is out of range: {}", file, change); }

  GameData& record;
  // Held by reference, so the name passed to the constructor must outlive this object.
  const std::string& file;
};

}  // namespace

void BringIntoRange(GameData& record, const std::string& file, const RecordRanges& ranges) {
  Repairs repairs(record, file);
  // The slot count must be settled before Inventory, which trims the items to it.
  repairs.Slots();
  repairs.Inventory();
  repairs.Level(ranges.highestLevel);
  repairs.Milestones(ranges);
  repairs.Amounts();
  repairs.States();
  repairs.Cells();
}

}  // namespace tavora
