// The dimming of a tutorial, with a hole for what the current step is about.
#pragma once

#include <optional>

#include "engine/core/state_machine.h"
#include "scenes/kit/part.h"

namespace tavora {

/// Marks a node of a step as what the player should look at.
class Lit : public Component {
 public:
  /// False for a light under something that the step lifts above the dimming, and for room that the dialog box keeps
  /// clear of without the dimming opening there.
  bool cutsHole = true;
};

/// Marks a step that leaves the screen bright. It is still blocked.
class Undimmed : public Component {};

/// What the machine's current step lights, in the coordinates of `screen`; only its holes when `holesOnly`.
std::optional<Rect> LitArea(const StateMachine& machine, const Node& screen, bool holesOnly = false);
/// The same, each lit part apart.
std::vector<Rect> LitAreas(const StateMachine& machine, const Node& screen);

/// Covers the screen and stops the pointer, also inside the hole.
kit::Part<Node> AddSpotlight(Node& screen, const StateMachine& machine);

}  // namespace tavora
