// The inventory's button: items are dropped on it to store them, and a tap opens the panel.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer.h"

namespace tavora {

class InventoryPanelController;
class ItemController;
class Text;

class InventoryHolder : public Component, public IDropHandler, public IPointerClickHandler {
 public:
  Ref<InventoryPanelController> ipc;
  /// Shown for a moment when an item is dropped in.
  Ref<Node> effect;
  /// The stored items and the slots.
  Ref<Text> text;
  /// False while a tutorial waits for a drop.
  bool CanClick = true;

  void UpdateText();
  void OnDrop(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void Start() override { UpdateText(); }
  Routine Accept(Ref<ItemController> item);
};

}  // namespace tavora
