// The stage of the scene "Decoration": the restaurants on their lawn, their furniture and the camera.
#pragma once

namespace tavora {

class Node;

void AddRestaurantStage(Node& scene);
/// Keeps the decoration bubbles of the stage in `scene` above `bar`, a row of the interface along the screen's foot.
void KeepBubblesAbove(Node& scene, Node& bar);

}  // namespace tavora
