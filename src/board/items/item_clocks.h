// The two pooled companions of an item view that run its clocks. Every count and stamp lives in the item's record.
#pragma once

#include "board/items/iitem.h"

namespace tavora {

class BoardController;
class EffectItemController;

/// Plans the "items are recharged" reminder again, after a change of when that will be.
void ReplanRechargeReminder();

/// Refills a source, and opens a chest or timed box. A true answer means that the item's markers are stale.
class ItemSourceController : public Component {
 public:
  void SetUpData(ItemRecord record, const ItemDataBase& definition, tavora::EffectItemController& effects);
  /// The refill of the item's kind.
  bool SetCurrentItemCandrop();
  bool OnTick();
  /// The tick of a chest that is opening.
  bool OnOpeningTick();

 private:
  bool OpenWhenDue();
  float SecondsSinceStamp();

  ItemRecord itemData;
  const ItemDataBase* itemDataBase = nullptr;
  Ref<tavora::EffectItemController> EffectItemController;
};

/// Refills the sub-drops of an item that drops by itself, and drops them.
class SubTypeController : public Component {
 public:
  void SetUpData(ItemRecord record, const ItemDataBase& definition, tavora::EffectItemController& effects,
                 tavora::BoardController& board);
  /// True after a refill.
  bool OnTick();
  /// Drops into the free neighbour cells. True when no sub-drop is left waiting.
  bool DropItem();

 private:
  ItemRecord itemData;
  const ItemDataBase* itemDataBase = nullptr;
  Ref<tavora::EffectItemController> EffectItemController;
  Ref<tavora::BoardController> BoardController;
};

}  // namespace tavora
