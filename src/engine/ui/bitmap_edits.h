// Small operations on pixels.
#pragma once

#include "engine/assets/pictures.h"

namespace tavora {

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

/// The smallest box round everything that is not transparent; empty when nothing is.
PixelBox VisibleBox(const Bitmap& bitmap);
/// Beyond the bitmap's edges the nearest pixel repeats.
Bitmap Crop(const Bitmap& bitmap, PixelBox box);
void MakeGrey(Bitmap& bitmap);
/// Each square of `factor` by `factor` pixels becomes their average; a part square at an edge counts what it has.
Bitmap Shrunk(const Bitmap& bitmap, int factor);

}  // namespace tavora
