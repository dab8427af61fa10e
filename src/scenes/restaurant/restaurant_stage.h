// The stage of the scene "Decoration": the restaurants on their lawn, their furniture and the camera.
#pragma once

namespace tavora {

class Node;

void AddRestaurantStage(Node& scene);
/// Frames the view for the skin panel, which covers the lower part of the screen, or for the open restaurant.
void FrameForSkinPanel(bool open);
/// Keeps the decoration bubbles of the stage in `scene` above `bar`, a row of the interface along the screen's foot.
void KeepBubblesAbove(Node& scene, Node& bar);

}  // namespace tavora
