// The look of the top bar.
#pragma once

#include "foundation/ui/top_bar_controller.h"
#include "scenes/kit/basics.h"

namespace tavora {

kit::Part<TopBarController> AddTopBar(Node& scene);

/// A small picture that flies to a counter.
Template PropTemplate(std::string picture);

}  // namespace tavora
