// A board item under the player's finger: taps, drags and merges.
#pragma once

#include "board/items/base_item_controller.h"
#include "engine/ui/pointer.h"

namespace tavora {

class ItemController : public BaseItemController, public IPointerClickHandler, public IDragHandler {
 public:
  /// The rewarded video that frees a lucky gift.
  static constexpr const char* LUCKY_GIFT_ADS_NAME = "Ad_Luckygift_Bubble";

  /// Each is false while a bubble of its kind lives.
  struct BubblePermissions {
    bool canAddBubbleLuckyGift = true;
    bool canAddBubble209_4_1 = true;
  };
  static BubblePermissions& Permissions() { return WorldState<BubblePermissions>(); }
  /// A bubble that held this id has burst or been freed, so another like it may appear.
  static void ForgetBubble(const std::string& id);

  using BaseItemController::GetItemDataBase;
  bool CanMerge(const std::string& id) const override;
  void OnRemove() override;
  void OnTick() override;
  void CheckChangeInfoDetail();

  // Taps (item_controller_taps.cpp).
  void OnPointerClick(const PointerEvent&) override;
  void OnSelectItem(bool irgnoreDOKill) override;

  // Drags and merges (item_controller_drag.cpp, item_controller_bubbles.cpp).
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;

 private:
  const ItemDataBase* GetItemDataBase(const std::string& id) override;
  std::string GetInitItemID(const std::string& root) override;
  void OnBubbleBurst() override { ForgetBubble(itemData->ID); }

  void Consume();
  void ShowRecharging();
  void Lift();
  void Land();
  void OnMerge();
  void CheckSealCarton();
  void CheckDropItemAfterMerge(const ItemDataBase& result);
  bool TryDoubleBubble(const ItemDataBase& result);
  void TryLuckyGift();
  void SpawnBubble(const std::string& id, IHolder& cell);

  /// The record that the finger took hold of, until the view can be lifted: it may still be gliding.
  ItemRecord grabbed;
};

}  // namespace tavora
