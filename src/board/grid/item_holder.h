// One cell of the board. During a drag the cells decide where the item will land.
#pragma once

#include "board/grid/iholder.h"
#include "engine/ui/pointer.h"

namespace tavora {

/// Its node is named after its column and row, such as "3_5".
class ItemHolder : public Component, public IHolder, public IPointerHoverHandler, public IDropHandler {
 public:
  tavora::Point GetPoint() override;
  bool IsEmptyHolder() override;
  IItem* GetIItem() const override { return ItemController.Get(); }
  ItemRecord GetChildIngameItemData() const override;
  void SetIItem(IItem* item) override { SetItemController(item); }
  void SetItemController(IItem* item) { ItemController = item; }
  Node& GetTransform() const override { return GetNode(); }
  Vec2 GetPosition() const { return GetNode().Position(); }

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnDrop(const PointerEvent& event) override;

 private:
  void OfferPlaceTo(IItem& dragged);
  bool MergesWith(const IItem& dragged) const;

  tavora::Point Point;
  Ref<IItem> ItemController;
  bool isInit = false;
};

}  // namespace tavora
