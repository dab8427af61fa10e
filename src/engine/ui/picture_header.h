// The size that a PNG or JPEG file's header gives, read without decoding the pixels, so that a picture from outside
// can be refused before it takes its width times its height in memory.
#pragma once

#include <optional>
#include <string_view>

namespace tavora {

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// None when the bytes begin no PNG or JPEG, or end before the header that gives the size.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

}  // namespace tavora
