// The game's scenes and addressed templates, by name.
#pragma once

namespace tavora {

inline constexpr const char* kBootScene = "Boot";

void RegisterScenes();

}  // namespace tavora
