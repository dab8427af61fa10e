// The looks of the places where items wait off the board: the inventory and the reward queue.
#pragma once

#include "board/inventory/inventory_panel_controller.h"

namespace tavora {

/// Makes `button` the inventory's, and adds the hidden panel that it opens to the scene.
InventoryPanelController& AddInventory(Node& scene, Node& button);
/// Fills its parent.
Node& QueueButtonTemplate(Node& parent);

}  // namespace tavora
