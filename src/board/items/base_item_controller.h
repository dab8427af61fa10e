// The view of one board item: its look, its clocks, its drops and its moves. `ItemController` adds the pointer.
#pragma once

#include "board/items/iitem.h"
#include "engine/anim/tween.h"
#include "foundation/core/global_timer.h"

namespace tavora {

class BoardController;
class EffectItemController;
class Image;
class ItemSourceController;
class SubTypeController;

class BaseItemController : public Component, public IItem, public ITimer {
 public:
  static constexpr double kBubbleSeconds = 59;

  Ref<Image> Icon;
  /// The bubble, cobweb or carton.
  Ref<Image> ImgEffect;
  Ref<tavora::EffectItemController> EffectItemController;

  const ItemDataBase* GetItemDataBase() const override { return itemDataBase; }
  ItemRecord GetIngameItemData() const override { return itemData; }
  ITimer& GetITimer() override { return *this; }
  Node& GetTransform() const override { return GetNode(); }
  tavora::Point Point() const { return itemData ? itemData->Point : tavora::Point(); }

  // Life and look (base_item_controller.cpp).
  void SetUpData(ItemRecord record) override;
  void ReSetUpData() override;
  void SetUpItemStatus();
  void SetIcon();
  void OnRemove() override;
  /// At the end of the frame, a fresh item of that id takes this one's place.
  void Change2OtherItem(const std::string& id, bool saveData);
  void UnLockSealCarton() override;
  void SetWatchingAdsBubble(bool watching) override { WatchingAdsBubble = watching; }
  /// Makes this the selected item, without a tap's sound or action.
  void OnReSelectItem();
  void OnDeselectItem() override;
  void CheckTaskComplete() override;
  bool TaskRequired() const override;
  bool DailyGameTaskRequired() const override;
  void SetActiveItemEff(ITEM_EFFECT effect, bool active) override;
  void SetEnableCanOpenChest(bool active) override;
  void DOSpawnAnimation() override;
  void DoAddTimeAnimation(float percent) override;

  // Clocks and drops (base_item_controller_drops.cpp).
  void OnTick() override;
  void OnAddTime(int sec) override;
  void SetCurrentItemCandrop();
  void CheckCanDropItem() override;
  void CheckSubTypeDrop() override;
  void DropItemWhenClick();

  // Moves and the merge hint (base_item_controller_moves.cpp).
  bool CanMove() const { return itemData->CanMove() && canTap; }
  bool CanSwap() const override;
  bool IsMaxLevel() const override { return itemDataBase->IsMaxLevel(); }
  void SetPlaceHolderParent(IHolder* holder) override;
  IHolder* GetPlaceHolderParent() const { return placeHolderParent.Get(); }
  void RemovePlaceHolder() override { parentToReturnTo = placeHolderParent = nullptr; }
  /// While true, the end of the drag stores the item.
  void SetIsDropInventory(bool value) { IsDropInventory = value; }
  void SetTranformParent(Node& parent) override { GetNode().SetParent(parent); }
  void SetPoint(tavora::Point point) override { itemData->Point = point; }
  void DoResetLocalPosition() override;
  void DoMoveToCenter(bool ShowEffect) override;
  void DropIntoInventory();
  void CalculatePriority() override;
  int GetPriority() const override { return Priority; }
  void DOCanMergeAnimation(Vec2 direction) override;
  void KillCanMergeAnimation() override;

 protected:
  /// Never null: an id without a definition changes the item.
  virtual const ItemDataBase* GetItemDataBase(const std::string& id) = 0;
  /// The next scripted drop of a family of sources, or the empty text.
  virtual std::string GetInitItemID(const std::string& root) = 0;
  virtual void OnBubbleBurst() = 0;

  void ChangePointAfterDrag();
  void OnMoveToPlaceHolderParent();
  void OnSwap();
  void ClearHomeCell();
  bool IsDragged() const;

  ItemRecord itemData;
  const ItemDataBase* itemDataBase = nullptr;
  Ref<tavora::BoardController> BoardController;
  Ref<tavora::ItemSourceController> ItemSourceController;
  /// During a drag: the home cell, and the cell that the item would land in.
  Ref<IHolder> parentToReturnTo, placeHolderParent;
  bool IsDropInventory = false;
  bool isSource = false;
  /// False while the view glides to its cell.
  bool canTap = true;

 private:
  void SetBoadController();
  void SetUpItemStatusNone();
  void SetUpBubble();
  void SetUpClocks();
  void ReleaseClocks();
  void ShowOverlay(int picture, float alpha);
  void ShowChestMarker();
  void AtEndOfFrame(Action action);
  void PlayRestingAnimation();
  void ReplaceRecord(const std::string& id, bool saveData);
  bool IsBubbleDue() const;
  void BurstBubble();
  void DOCanDropItemAnimation();
  void ApplyExhaustion();
  void LeaveExhausted();
  /// Opens the energy purchase when the drop cannot be paid for.
  bool CanPayForDrop() const;
  std::string ChooseDrop();
  void PutDownIn(IHolder& cell);
  void EndGlide();
  Routine NudgeToward(Vec2 direction);

  Ref<tavora::SubTypeController> SubTypeController;
  int Priority = 0;
  bool settingUp = false;
  bool WatchingAdsBubble = false;
  bool isChange2OtherItem = false;
  Tween glide;
  /// The cell that is drawn on top during a glide, and its place among the cells before.
  Ref<Node> raisedCell;
  int siblingIndex = 0;
  RoutineHandle nudging;
};

}  // namespace tavora
