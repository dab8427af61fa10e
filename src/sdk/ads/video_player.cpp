/*
 * Numbers each new picture within its world, so that no two textures share a library name.
 */
#include "sdk/ads/video_player.h"

#include "engine/core/world.h"

namespace tavora::vek {
namespace {

struct TextureNames {
  int made = 0;
};

}  // namespace

Texture::Texture(Bitmap bitmap) : name(fmt::format("texture {}", ++WorldState<TextureNames>().made)) {
  SetPixels(std::move(bitmap));
}

}  // namespace tavora::vek
