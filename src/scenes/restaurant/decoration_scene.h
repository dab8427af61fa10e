// The scene "Decoration": the restaurant and the main menu.
#pragma once

namespace tavora {

class Node;

void BuildDecorationScene(Node& scene);

}  // namespace tavora
