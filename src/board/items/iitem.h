// A board item as the board, the orders, the tutorials and the info bar see it.
#pragma once

#include <memory>
#include <string>

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "board/items/item_effect.h"
#include "engine/core/node.h"

namespace tavora {

struct IHolder;
struct ITimer;

using ItemRecord = std::shared_ptr<IngameItemData>;

/// Views are pooled: one that has left the board lives on, and may show another record later.
struct IItem : virtual Tracked {
  virtual const ItemDataBase* GetItemDataBase() const = 0;
  virtual ItemRecord GetIngameItemData() const = 0;
  virtual ITimer& GetITimer() = 0;
  virtual Node& GetTransform() const = 0;

  // Life.
  virtual void SetUpData(ItemRecord record) = 0;
  /// Shows the record again, after a change of its status or its opening.
  virtual void ReSetUpData() = 0;
  /// Takes the item off the board.
  virtual void OnRemove() = 0;
  virtual void UnLockSealCarton() = 0;
  /// While true the bubble does not burst.
  virtual void SetWatchingAdsBubble(bool watching) = 0;

  // Taps and drops.
  /// Selects the item, or makes the selected one act.
  virtual void OnSelectItem(bool irgnoreDOKill) = 0;
  virtual void OnDeselectItem() = 0;
  /// Refreshes the drop markers; an exhausted source may leave or turn into another item.
  virtual void CheckCanDropItem() = 0;
  virtual void CheckSubTypeDrop() = 0;

  // Moves.
  virtual bool CanSwap() const = 0;
  /// Whether it merges with an item of that id.
  virtual bool CanMerge(const std::string& id) const = 0;
  virtual bool IsMaxLevel() const = 0;
  virtual void SetPlaceHolderParent(IHolder* holder) = 0;
  virtual void RemovePlaceHolder() = 0;
  virtual void SetTranformParent(Node& parent) = 0;
  virtual void SetPoint(Point point) = 0;
  /// Ends a drag in the cell where it began.
  virtual void DoResetLocalPosition() = 0;
  virtual void DoMoveToCenter(bool ShowEffect) = 0;

  // The merge hint.
  virtual void CalculatePriority() = 0;
  virtual int GetPriority() const = 0;
  /// Nudges toward `direction`; with none, swells in place.
  virtual void DOCanMergeAnimation(Vec2 direction) = 0;
  virtual void KillCanMergeAnimation() = 0;

  // Marks and effects.
  virtual void CheckTaskComplete() = 0;
  virtual bool TaskRequired() const = 0;
  virtual bool DailyGameTaskRequired() const = 0;
  virtual void SetActiveItemEff(ITEM_EFFECT effect, bool active) = 0;
  virtual void SetEnableCanOpenChest(bool active) = 0;
  virtual void DOSpawnAnimation() = 0;
  /// Winds the recharge clock on to `percent`, from 0 to 1, with a flourish.
  virtual void DoAddTimeAnimation(float percent) = 0;
};

}  // namespace tavora
