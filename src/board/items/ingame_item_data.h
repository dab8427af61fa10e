// The saved state of one item on the board, in the inventory or in the reward queue.
#pragma once

#include "board/items/point.h"
#include "foundation/data/key_value.h"

namespace tavora {

struct ItemDataBase;

enum class ITEM_STATUS { NONE = 0, DOUBLE_BUBBLE = 1, COBWEBBED = 2, SEAL_CARTON = 3, SEAL_TO_NONE = 4 };

struct IngameItemData {
  /// `UnlockStart` of a chest or timed box.
  static constexpr int kClosed = 0, kOpening = 1, kOpened = 2;

  /// With a fresh instance id.
  IngameItemData();
  explicit IngameItemData(std::string id, tavora::Point point = {});

  std::string ID;
  tavora::Point Point;
  std::string InstanceID;
  tavora::ITEM_STATUS ITEM_STATUS = tavora::ITEM_STATUS::NONE;
  /// This item's own countdowns to its guaranteed drops.
  std::vector<KeyValue> DropItemPoint;
  /// Only ever tested against 0.
  int Stack = 0;
  /// Charges left.
  int CurrentItemCandrop = 0;
  /// The last refill boundary, or the start of an opening.
  Moment DropItemTimeStamp;
  std::vector<KeyValue> SubTypeDropPoint;
  int StackSubType = 0;
  Moment SubTypeDropTimeStamp;
  /// Sub-drops waiting for a free neighbour cell.
  int CurrentSubTypeItemCandrop = 0;
  Moment BubbleTimeStamp;
  Moment InInventoryTimeStamp;
  int UnlockStart = kClosed;
  std::vector<std::string> Type8SlotIDs;
  JSON_FIELDS(ID, Point, InstanceID, ITEM_STATUS, DropItemPoint, Stack, CurrentItemCandrop, DropItemTimeStamp,
              SubTypeDropPoint, StackSubType, SubTypeDropTimeStamp, CurrentSubTypeItemCandrop, BubbleTimeStamp,
              InInventoryTimeStamp, UnlockStart, Type8SlotIDs)

  /// In no bubble, cobweb or carton.
  bool IsFree() const { return ITEM_STATUS == tavora::ITEM_STATUS::NONE; }
  bool IsBubble() const { return ITEM_STATUS == tavora::ITEM_STATUS::DOUBLE_BUBBLE; }
  bool CanMove() const { return IsFree() || IsBubble(); }
  bool CanMerge() const { return IsFree() || ITEM_STATUS == tavora::ITEM_STATUS::COBWEBBED; }
  bool CanTap() const { return ITEM_STATUS != tavora::ITEM_STATUS::SEAL_CARTON; }

  /// Adds the charges of the periods that have passed, and moves the stamp to the last period's end.
  void SetCurrentItemCandrop(const ItemDataBase& definition);
  /// The same for sub-drops.
  void SetCurrentSubTypeItemCandrop(const ItemDataBase& definition);
  /// Draws the next drop and counts the guaranteed ones down. Empty when the definition lists none.
  std::string GetItemCanDropID(const ItemDataBase& definition);
  std::string GetItemSubTypeCanDropID(const ItemDataBase& definition);
};

}  // namespace tavora
