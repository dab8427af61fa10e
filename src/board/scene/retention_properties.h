// The analytics user properties that describe how a player comes back.
#pragma once

namespace tavora {

/// Days since the first visit to the board, days with a visit, and the player's paying class.
void UpdateRetentionProperties(int playerType);

}  // namespace tavora
