// The stage of the scene "Decoration": the restaurants on their lawn, their furniture and the camera.
#pragma once

namespace tavora {

class Node;

void AddRestaurantStage(Node& scene);

}  // namespace tavora
