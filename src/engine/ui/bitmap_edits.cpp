/*
 * Works on pixels of four bytes, the fourth of them alpha; MakeGrey changes its bitmap in place,
 * while the others leave theirs alone and return a new result.
 */
#include "engine/ui/bitmap_edits.h"

#include <array>
#include <cstring>

namespace tavora {

PixelBox VisibleBox(const Bitmap& bitmap) {
  // The box starts inside out, so the first visible pixel sets all four sides. Right and bottom
  // lie one past the last such pixel, and right stays 0 when there is none.
  int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y)[3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return right > left ? PixelBox{left, top, right - left, bottom - top} : PixelBox{};
}

Bitmap Crop(const Bitmap& bitmap, PixelBox box) {
  Bitmap part(box.width, box.height);
  // Without pixels there is no nearest one to repeat, and the clamps below would have an upper
  // limit of -1.
  if (bitmap.pixels.empty()) return part;
  for (int y = 0; y < box.height; ++y) {
    // The box may overhang: one at x -1 and 12 wide, on a bitmap 10 wide, reads columns 0, 0, 1
    // and so on to 9, 9.
    const int row = std::clamp(box.y + y, 0, bitmap.height - 1);
    for (int x = 0; x < box.width; ++x)
      std::memcpy(part.At(x, y), bitmap.At(std::clamp(box.x + x, 0, bitmap.width - 1), row), 4);
  }
  return part;
}

void MakeGrey(Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    // The weights add up to 256, so white stays 255 after the shift. Three bytes are written,
    // which leaves alpha as it was.
    std::memset(pixel, (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8, 3);
  }
}

Bitmap Shrunk(const Bitmap& bitmap, int factor) {
  if (factor <= 1) return bitmap;
  // Rounds up, so a width of 5 with factor 2 gives 3 pixels, the last from one column. Each square
  // thus holds at least one pixel, and the division by `count` is never by zero.
  Bitmap small((bitmap.width + factor - 1) / factor, (bitmap.height + factor - 1) / factor);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      std::array<int, 4> sums{};
      int count = 0;
      for (int from = y * factor; from < std::min((y + 1) * factor, bitmap.height); ++from) {
        for (int column = x * factor; column < std::min((x + 1) * factor, bitmap.width); ++column, ++count) {
          const std::uint8_t* pixel = bitmap.At(column, from);
          for (size_t channel = 0; channel < sums.size(); ++channel) sums[channel] += pixel[channel];
        }
      }
      for (size_t channel = 0; channel < sums.size(); ++channel)
        small.At(x, y)[channel] = static_cast<std::uint8_t>(sums[channel] / count);
    }
  }
  return small;
}

}  // namespace tavora
