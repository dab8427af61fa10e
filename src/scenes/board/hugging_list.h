// A list for a popup that is only as high as its content, and scrolls once that passes a limit.
#pragma once

#include "scenes/kit/basics.h"

namespace tavora {

kit::Part<ScrollView> HuggingList(Node& parent, std::string name, float tallest);

}  // namespace tavora
