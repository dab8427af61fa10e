// The definition of one item id: a row of "Item_Data". An id is "<chain>_<kind>_<level>".
#pragma once

#include "foundation/core/utils.h"
#include "foundation/data/key_value.h"

namespace tavora {

/// Values of `ItemDataBase::ItemType`.
namespace item_kind {
inline constexpr int kPlain = 1;
inline constexpr int kGenerator = 2;
inline constexpr int kRefilledSource = 3;
inline constexpr int kConsumable = 4;
inline constexpr int kCobwebSource = 5;
inline constexpr int kChest = 6;
inline constexpr int kFreeSource = 7;
inline constexpr int kSlotContainer = 8;
inline constexpr int kTimedBox = 9;
}  // namespace item_kind

/// Values of `ItemDataBase::ItemTypeID` that the rules know.
namespace item_chain {
inline constexpr int kEnergy = 202;
inline constexpr int kGold = 204;
inline constexpr int kGem = 206;
inline constexpr int kTimeSkip = 209;
inline constexpr int kUnlimitedEnergy = 210;
}  // namespace item_chain

struct ItemDataBase {
  std::string ID;
  int ItemType = 0;
  int ItemLevel = 0;
  int ItemTypeID = 0;
  /// Weighs the tickets that an order for this item earns.
  int Rarity = 0;
  /// What gem prices are based on.
  int Cost = 0;
  /// The next level; "0" or empty at the top of the chain.
  std::string MergeID;
  /// Empty means `ID`.
  std::string IconID;
  int SellPrice = 0;
  /// 1 when the item drops into its neighbour cells by itself.
  int SubType = 0;
  std::vector<KeyValue> SubTypeDrop;
  std::vector<KeyValue> SubTypeDropPoint;
  int MaxStackSubType = 0;
  int DropPerStackSubType = 0;
  int SubTypeRecharge = 0;
  /// Item ids and their weights.
  std::vector<KeyValue> DropItem;
  /// The same ids, and the most drops that may pass before each is forced.
  std::vector<KeyValue> DropItemPoint;
  int NumberDropPerStack = 0;
  int MaxStack = 0;
  /// Seconds per refill of a source; the opening time of a chest.
  int StackRecharge = 0;
  int SpeedUpCost = 0;
  /// What an exhausted source turns into; "999_999_999" removes it.
  std::string DropItemLastID;
  JSON_FIELDS(ID, ItemType, ItemLevel, ItemTypeID, Rarity, Cost, MergeID, IconID, SellPrice, SubType, SubTypeDrop,
              SubTypeDropPoint, MaxStackSubType, DropPerStackSubType, SubTypeRecharge, DropItem, DropItemPoint,
              NumberDropPerStack, MaxStack, StackRecharge, SpeedUpCost, DropItemLastID)

  /// Whether it is a source.
  bool CanDropItem() const {
    using namespace item_kind;
    return ItemType == kGenerator || ItemType == kRefilledSource || ItemType == kCobwebSource ||
           ItemType == kFreeSource;
  }
  /// A consumable whose use pays: energy, coins, gems, a time skip or unlimited energy. Any other consumable, such as a
  /// keepsake, is sold or kept, never used up for nothing.
  bool IsUsable() const {
    using namespace item_chain;
    return ItemType == item_kind::kConsumable && (ItemTypeID == kEnergy || ItemTypeID == kGold || ItemTypeID == kGem ||
                                                  ItemTypeID == kTimeSkip || ItemTypeID == kUnlimitedEnergy);
  }
  bool HasSubDrops() const { return SubType == 1; }
  bool IsMaxLevel() const { return MergeID.empty() || MergeID == "0"; }
  // A remote table may hold any numbers, so the products are held within an int.
  int MaxItemCanDrop() const { return Utils::Saturated(static_cast<double>(NumberDropPerStack) * MaxStack); }
  int MaxSubTypeCanDrop() const { return Utils::Saturated(static_cast<double>(MaxStackSubType) * DropPerStackSubType); }
};

}  // namespace tavora
