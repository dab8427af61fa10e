// Chooses the implementation of each outside service. To plug in a real one, change its line here.
#pragma once

namespace tavora {

struct GameOptions;

void ProvideOutsideServices(const GameOptions& options);

}  // namespace tavora
