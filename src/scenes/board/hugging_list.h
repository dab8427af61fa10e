// A list for a popup that is only as high as its content, and scrolls once that passes a limit.
#pragma once

#include "scenes/kit/basics.h"

namespace tavora {

/// Never lower than `least`, for what stands in it while the list is empty.
kit::Part<ScrollView> HuggingList(Node& parent, std::string name, float tallest, float spacing = 24, float least = 0);

}  // namespace tavora
