// The scenes round the play scenes: the title, the services with their loading bar, the overlay and the restart.
#pragma once

namespace tavora {

class Node;

void BuildBootScene(Node& scene);
void BuildSplashScene(Node& scene);
void BuildLoadingScene(Node& scene);
void BuildResetScene(Node& scene);

/// The long-lived services, in the order in which they start.
void AddServices(Node& scene);

}  // namespace tavora
