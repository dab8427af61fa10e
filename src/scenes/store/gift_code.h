// The gift-code panel, which the settings open.
#pragma once

#include "engine/core/node.h"

namespace tavora {

Node& GiftCodePanelTemplate(Node& parent);

}  // namespace tavora
