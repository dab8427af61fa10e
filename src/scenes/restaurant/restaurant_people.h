// The heroine and the wandering guests, and the floor they walk on.
#pragma once

#include "engine/core/node.h"
#include "scenes/restaurant/room_layout.h"

namespace tavora {

/// The heroine starts in `home`. A restaurant draws more guests the more of it is renovated.
void AddPeople(Node& scene, const RoomLayout& home);

}  // namespace tavora
