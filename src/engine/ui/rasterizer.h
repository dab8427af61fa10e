// What the interface needs of a font and picture library; the host provides it.
#pragma once

#include "engine/assets/pictures.h"

namespace tavora {

struct GlyphBitmap {
  Bitmap bitmap;
  /// From the pen on the baseline to the bitmap's top left corner, in pixels, y upward.
  Vec2 offset{0};
};

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;

  /// Empty when the drawing cannot be read. Safe to call from any thread, at once with any other call.
  virtual Bitmap Svg(const std::string& source, int width, int height) = 0;
  /// Decodes a PNG or JPEG file's bytes; empty when they are neither.
  virtual Bitmap Decode(std::string_view bytes) = 0;
  /// White, and grown by `outline` pixels all round.
  virtual GlyphBitmap Glyph(char32_t character, int pixelSize, int outline) = 0;
  /// How far the pen moves after `character`, kerned against `next`, at font size 1.
  virtual float Advance(char32_t character, char32_t next) = 0;
  virtual bool HasGlyph(char32_t character) = 0;
};

}  // namespace tavora
