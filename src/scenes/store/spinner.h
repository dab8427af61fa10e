// The sign that the game is waiting for an answer.
#pragma once

#include "scenes/kit/basics.h"

namespace tavora::kit {

/// The three currencies, hopping in turn.
Part<Node> Spinner(Node& parent, std::string name);

}  // namespace tavora::kit
