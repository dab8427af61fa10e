// The scene "Decoration": the restaurant and the main menu.
#pragma once

namespace tavora {

class Node;

void BuildDecorationScene(Node& scene);

/// Adds the furniture's long-lived service, with its templates.
void AddDecorationService(Node& scene);

}  // namespace tavora
