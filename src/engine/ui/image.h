// Draws a picture, or a flat colour, in its node's rectangle.
#pragma once

#include <string>

#include "engine/ui/atlas.h"
#include "engine/ui/graphic.h"

namespace tavora {

struct AtlasRegion;
struct Picture;

class Image : public Graphic {
 public:
  enum class Mode {
    /// As large as fits, keeping its shape.
    Fit,
    /// Fills the rectangle, keeping its shape; what sticks out is cut off.
    Cover,
    Stretch,
    /// The corners keep their size, set by `slices` and `pictureScale`; they shrink where the rectangle is too small.
    Sliced,
    /// Repeats from the top left, at `pictureScale`.
    Tiled,
  };
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  Mode mode = Mode::Fit;
  /// In the picture's units. Without a top and bottom inset the picture is scaled to the height and sliced sideways.
  Insets slices;
  float pictureScale = 1;
  /// The share that is drawn. A sliced picture keeps both of its ends; a radial fill starts at the top.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;
  bool grey = false;
  /// Draws nothing, instead of a flat colour, while it has no picture.
  bool blankWithoutSprite = false;

  Image() = default;
  explicit Image(const std::string& sprite) { SetSprite(sprite); }

  /// A name of the picture library. With the empty name the image is a flat colour.
  void SetSprite(const std::string& name);
  const std::string& Sprite() const;
  /// Gives the node the picture's own size, times `pictureScale`.
  void SetNativeSize();
  void Draw(Painter& painter, const Rect& rect) override;

 private:
  Rect FilledPart() const;
  void DrawPart(Painter& painter, const AtlasRegion& region, const Rect& target) const;
  void DrawRadial(Painter& painter, const AtlasRegion& region, const Rect& target) const;
  void DrawCovering(Painter& painter, const Rect& rect) const;
  void DrawSliced(Painter& painter, const Rect& rect) const;
  void DrawTiled(Painter& painter, const Rect& rect) const;

  const Picture* picture = nullptr;
  /// Kept by drawing, which changes nothing else.
  mutable RasterMemo memo;
};

}  // namespace tavora
