// A player who does what a tutorial shows, with real touches.
#pragma once

#include <string>

#include "support/driver.h"

namespace tavora {

/// The name of the step that has the screen, which is its text's key; empty while no tutorial shows.
std::string TutorialStep();

/// Whether the picture of the step's hand lies over any of the node.
bool HandCovers(const Node& node);

/// Makes the one gesture that the tutorial asks for, or waits a moment while it asks for none. False, with nothing
/// done, when no tutorial is in the way.
bool FollowTutorial(Driver& driver);

}  // namespace tavora
