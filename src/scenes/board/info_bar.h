// The look of the bar under the board.
#pragma once

#include "board/info_bar/info_detail_controller.h"

namespace tavora {

/// Fills `place`.
InfoDetailController& AddInfoBar(Node& place);

}  // namespace tavora
