// The long-lived objects of advertising and consent.
#pragma once

#include "engine/core/node.h"

namespace tavora {

void AddAdvertisingServices(Node& scene);

}  // namespace tavora
