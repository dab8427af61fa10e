// The look of the lucky gift's icon beside the board.
#pragma once

namespace tavora {

class Node;

/// Fills `place`, while there is a gift to be had.
void AddGiftIcon(Node& place);

}  // namespace tavora
