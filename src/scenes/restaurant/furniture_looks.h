// What the restaurants are made of: scenery, and the skins and icons of the furniture.
#pragma once

#include "engine/core/node.h"
#include "scenes/restaurant/room_layout.h"

namespace tavora {

/// Gives every skin and every skin's icon its address.
void RegisterFurnitureTemplates();

/// `parent` lies on the room's back corner and counts in canvas units.
void AddScenery(Node& parent, const RoomLayout& room);

/// Fills its parent.
Node& AddSkinIcon(Node& parent, const PieceLayout& piece, int skin);

}  // namespace tavora
