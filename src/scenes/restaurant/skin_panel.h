// The look of the skin panel and its cards.
#pragma once

namespace tavora {

class Node;

/// Adds the state "DecorationSkinState" to the canvas.
void AddSkinPanel(Node& canvas);

}  // namespace tavora
