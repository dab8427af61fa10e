// The grid's state while it is played: its cells, its item views, the searches for free cells and the merge hint.
#pragma once

#include <span>

#include "board/grid/iholder.h"
#include "engine/core/template.h"
#include "foundation/data/game_data.h"

namespace tavora {

/// Lookups answer null when nothing matches.
class BoardController : public Component {
 public:
  static constexpr int MaxX = Point::kColumns, MaxY = Point::kRows;
  /// In ticks of the game clock.
  static constexpr int CHECK_CAN_MERGE_TIME = 5, CHECK_CAN_SAVE_DATA_TIME = 10;

  Ref<Node> itemHoldersContain;
  Template pfIem;

  // The save record's own lists; null until the building of the board begins.
  ItemRecords* IIDOnBoard = nullptr;
  ItemRecords* ListItemInQueue = nullptr;
  ItemRecords* IIDInInventory = nullptr;
  std::vector<KeyValue>* CurrentUnlockItemLevel = nullptr;
  std::vector<InitItemIDs>* ListInitItemIDs = nullptr;

  std::vector<Ref<IHolder>> ItemHolders;
  /// In the order of their creation.
  std::vector<Ref<IItem>> ItemControllers;
  /// The board has been built.
  bool isInit = false;
  Ref<IItem> CurrentMoveItem, CurrentSelectedItem;
  /// The hinted pair.
  Ref<IItem> icCanMerge1, icCanMerge2;

  void InitInGameData(ItemRecords& onBoard, ItemRecords& inQueue, ItemRecords& inInventory,
                      std::vector<KeyValue>& unlockLevels, std::vector<InitItemIDs>& firstDrops);
  virtual bool IsInGamePlay() const { return true; }
  bool GlobalMove() const { return _GlobalMove; }
  /// False holds drags still for half a second.
  void SetGlobalMove(bool value);

  // Lookups (board_controller_search.cpp).
  IHolder* GetItemHolder(Point point) const;
  IItem* GetItemController(const std::string& instanceID) const;
  IItem* GetItemControllerByItemID(const std::string& id, ITEM_STATUS status) const;
  std::vector<IHolder*> GetItemHoldersContainItem(const std::string& id) const;
  /// The four cells that share a side with the point's.
  std::vector<IHolder*> GetNeighbor10Point(Point point) const;
  /// The same cells, in storage the controller keeps for the hint search: valid until the next call.
  const std::vector<IHolder*>& SideNeighbours(Point point);
  /// The eight around it.
  std::vector<IHolder*> GetNeighborsPoint(Point point) const;
  /// No record has the point. Unlike an empty cell, the home of a dragged item is not free.
  bool IsFreePoint(Point point) const;
  IHolder* GetRandomEmptyItemHolder();
  /// Ring by ring, counter-clockwise from the right.
  IHolder* GetEmptyItemHolderNearest(Point point);
  int CountBubbleItem() const;
  int GetCurrentUnlockItemLevel(int ItemTypeID) const;

  // Items (board_controller.cpp).
  /// Puts the record on the cell; its view flies in from `position`, in world units.
  virtual IItem* SpawnItemController(ItemRecord iid, IHolder& ih, Vec2 position);
  /// The same for a new record. An empty id does nothing.
  void SpawnItemController(const std::string& id, IHolder& ih, Vec2 position, ITEM_STATUS status);
  void AddIngameItemData(const ItemRecord& iid);
  void RemoveIngameItemData(ItemRecord iid) { std::erase(*IIDOnBoard, iid); }
  void RemoveItemController(IItem& item) { std::erase(ItemControllers, Ref(item)); }
  void DestroyItem(ItemRecord iid);
  void CheckItemOnBoardTask();
  /// A moment from now, lets waiting sub-drops take the cells that have come free.
  void CheckSubTypeDrop();
  void OnUseItemSpeedUp(int seconds);
  /// Hides the selection's frame; `CurrentSelectedItem` stays.
  void OnDeselectCurrentItem();
  /// Shows a record in the info bar; null shows the introduction.
  virtual void OnShowInfo(ItemRecord /*iid*/) {}
  /// Refreshes the info bar if it shows this record.
  virtual void OnReShowInfo(ItemRecord /*iid*/) {}

  // The merge hint (board_controller_hint.cpp).
  virtual void CheckCanMerge();
  bool IsHinted(const IItem& item) const { return icCanMerge1.Get() == &item || icCanMerge2.Get() == &item; }
  /// False when the view plays a preview already.
  bool AddItemDoCanMergeAnimation(IItem& item);
  /// Stops every preview, and remembers the pair.
  void KillCanMergeAnimation();
  /// Also forgets the pair.
  void HardKillCanMerge();
  void CheckKillCanMergeAnimation(IItem& item);
  /// When the view is hinted, forgets the pair and searches again soon.
  void ReSetCanMerge(IItem& item);
  /// Stops one view's preview, so that it can start another.
  void StopMergePreview(IItem& item);
  /// Stops the previews of all but the hinted pair.
  void CheckItemDoCanMergeAnimation();

 protected:
  /// Takes a view from the pool and makes it the cell's occupant.
  IItem& PlaceItemView(const ItemRecord& iid, IHolder& ih);

  int CheckCanMergeTime = 10;
  int CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;

 private:
  Routine DropSubTypesSoon();
  bool RecordChainLevel(const IngameItemData& iid);
  void ResetIndexDefault();
  std::vector<IHolder*> HoldersAround(Point point, std::span<const Point> steps) const;
  void HoldersAround(Point point, std::span<const Point> steps, std::vector<IHolder*>& cells) const;

  /// Scratch list of the search for a random free cell.
  std::vector<int> IndexDefault;
  std::vector<Ref<IItem>> ItemDoCanMergeAnimation;
  /// Storage the hint search keeps between searches, so that a board at rest searches without the heap.
  std::vector<std::vector<IItem*>> hintGroups;
  std::vector<Ref<IItem>> hintPreviews;
  std::vector<IHolder*> sideNeighbours;
  bool _GlobalMove = true;
  int countSave = 0;
};

}  // namespace tavora
