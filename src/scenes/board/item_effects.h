// The looks of the optional effects of a board item.
#pragma once

#include "board/items/item_effect.h"
#include "engine/core/template.h"

namespace tavora {

/// Its root is named after the effect.
Template ItemEffectTemplate(ITEM_EFFECT effect);

}  // namespace tavora
