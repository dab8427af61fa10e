// The looks of the reward popup, of the icons that fly from it, and of the plain message popup.
#pragma once

#include "foundation/rewards/reward_panel_controller.h"

namespace tavora {

Node& RewardPanelTemplate(Node& parent);
Node& ItemPropTemplate(Node& parent);
Node& FlyIconTemplate(Node& parent);
Node& MessagePanelTemplate(Node& parent);

/// Adds the rows of cells to a column and binds them, for a panel that carries the reward popup itself.
void AddRewardRows(RewardPanelController& panel, Node& column);

/// Gives the two popups their addresses.
void RegisterShellTemplates();

}  // namespace tavora
