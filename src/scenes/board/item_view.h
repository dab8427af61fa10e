// What a board item looks like, with its marks and effects.
#pragma once

namespace tavora {

class Node;
class ResourceHelper;

/// In canvas units.
inline constexpr float kCellSide = 116;

Node& ItemViewTemplate(Node& parent);
/// Hands the shared assets the items' overlays, clocks and effects.
void ShareItemAssets(ResourceHelper& shared);

}  // namespace tavora
