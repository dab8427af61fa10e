// The looks of the in-house advertisements, and the object that serves them.
#pragma once

#include "engine/core/node.h"

namespace tavora::samples {

/// The manager, with the in-house controller and the two placeholder providers under it.
void AddAdsManager(Node& scene);
/// Takes its room in `parent` at once, and shows a creative after its delay.
void AddAdIcon(Node& parent);

}  // namespace tavora::samples
