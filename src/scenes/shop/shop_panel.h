// The looks of the shop, and what its three tabs offer.
#pragma once

#include "engine/core/node.h"

namespace tavora {

Node& ShopPanelTemplate(Node& parent);

}  // namespace tavora
