// Pictures and glyphs by SDL2_image and SDL2_ttf. Needs no display.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/rasterizer.h"

namespace tavora {

/// Provides the world's `Rasterizer`. A character comes from the first font that has it.
/// Throws when the first font cannot be opened.
void ProvideRasterizer(const std::vector<std::string>& fontPaths);

/// Throws when the file cannot be written.
void WritePng(const Bitmap& bitmap, const Path& file);

}  // namespace tavora
