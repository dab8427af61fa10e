/*
 * Draws a picture, or plain white tinted by `color` when there is none, as pieces of an atlas
 * region. `Draw` first drops what cannot be seen, then chooses a routine by mode. Each routine
 * settles the scale, asks the painter for the picture's region at that scale, and passes it on
 * with two rectangles: the part to take, in fractions of the picture, and the target, in the
 * node's coordinates. One memo serves them all, since a draw asks for a single picture at a single
 * scale.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace tavora {
namespace {

// Maps fractions onto a rectangle: 0.25 to 0.5 of one that spans 10 to 30 is 15 to 20.
Rect PartOf(const Rect& rect, const Rect& part) {
  return {rect.min + part.min * rect.Size(), rect.min + part.max * rect.Size()};
}

float Larger(Vec2 vector) { return std::max(vector.x, vector.y); }
float Smaller(Vec2 vector) { return std::min(vector.x, vector.y); }

}  // namespace

// Keeps a pointer to the library's own entry, which must therefore outlive its use here.
void Image::SetSprite(const std::string& name) { picture = name.empty() ? nullptr : &Pictures().Get(name); }

const std::string& Image::Sprite() const {
  // Static, because the caller receives a reference.
  static const std::string kNone;
  return picture ? picture->name : kNone;
}

void Image::SetNativeSize() {
  if (picture) GetNode().SetSize(picture->size * pictureScale);
}

void Image::Draw(Painter& painter, const Rect& rect) {
  if (rect.Empty() || color.a <= 0 || fillAmount <= 0 || (!picture && blankWithoutSprite)) return;
  // Checked here as well as for each quad, so that what is off the screen is never rasterised.
  if (painter.transform.Bounds(rect).Intersection(painter.clip).Empty()) return;
  if (!picture) return DrawPart(painter, painter.atlas.White(), rect);
  if (mode == Mode::Cover) return DrawCovering(painter, rect);
  if (mode == Mode::Sliced) return DrawSliced(painter, rect);
  if (mode == Mode::Tiled) return DrawTiled(painter, rect);
  // A picture of 100 by 50 in a rectangle of 200 by 200 has ratios 2 and 4: fitted, it takes 2 for
  // both and covers 200 by 100 in the middle; stretched, it uses each on its own axis.
  const Vec2 ratio = rect.Size() / picture->size;
  const Vec2 scale = mode == Mode::Fit ? Vec2{Smaller(ratio)} : ratio;
  // Stretched pictures are glows and gradients, which lose nothing by being rasterised at the smaller scale.
  DrawPart(painter, painter.Raster(*picture, Smaller(scale), grey, &memo),
           Rect::Around(rect.Center(), picture->size * scale));
}

Rect Image::FilledPart() const {
  const float share = Clamp01(fillAmount);
  if (fill == Fill::FromRight) return {{1 - share, 0}, {1, 1}};
  if (fill == Fill::FromBottom) return {{0, 0}, {1, share}};
  if (fill == Fill::FromTop) return {{0, 1 - share}, {1, 1}};
  return {{0, 0}, {share, 1}};
}

void Image::DrawPart(Painter& painter, const AtlasRegion& region, const Rect& target) const {
  if (fillAmount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise))
    return DrawRadial(painter, region, target);
  // The same part cuts picture and target, so a partial fill reveals the picture without squeezing
  // it. A radial fill gets here only when full, where the part is the whole.
  painter.Blit(region, FilledPart(), PartOf(target, FilledPart()), color);
}

void Image::DrawRadial(Painter& painter, const AtlasRegion& region, const Rect& target) const {
  constexpr int kSectors = 8;
  const float turn = fill == Fill::Clockwise ? -360 : 360;
  // Room for the centre and nine rays, which is enough because `DrawPart` sends only fills below
  // 1.
  std::array<Vec2, kSectors + 2> corners{Vec2{0.5f}};
  size_t count = 1;
  // Rays stand an eighth of a turn apart, and the last stops at the fill: 0.3 gives rays at 0,
  // 0.125, 0.25 and 0.3.
  for (int i = 0; static_cast<float>(i - 1) / kSectors < fillAmount; ++i) {
    const Vec2 ray = Direction(90 + turn * std::min(static_cast<float>(i) / kSectors, fillAmount));
    // Dividing by the larger component pushes the ray out to the unit square's edge; at 45 degrees
    // it meets the corner (1, 1). As the rays include every corner passed, straight lines between
    // them follow the outline.
    corners[count++] = 0.5f + 0.5f * ray / Larger(glm::abs(ray));
  }
  painter.Fan(region, std::span(corners).first(count), target, color);
}

void Image::DrawCovering(Painter& painter, const Rect& rect) const {
  const float scale = Larger(rect.Size() / picture->size);
  // A square picture in a rectangle of 200 by 100 shows its full width and the middle half of its
  // height, 0.25 to 0.75.
  const Rect part = Rect::Around(Vec2{0.5f}, rect.Size() / (picture->size * scale));
  painter.Blit(painter.Raster(*picture, scale, grey, &memo), part, rect, color);
}

void Image::DrawSliced(Painter& painter, const Rect& whole) const {
  const Vec2 fixed = slices.Total();
  const bool sidewaysOnly = fixed.y == 0;
  // With insets at the top or bottom, the scale is capped so that both fit the height.
  const float scale =
      sidewaysOnly ? whole.Size().y / picture->size.y : std::min(pictureScale, whole.Size().y / fixed.y);
  const Rect rect = PartOf(whole, FilledPart());
  // Shrinks the ends on an axis too short for them: insets of 20 and 20 at scale 1 in a width of
  // 30 get 0.75, so 15 each. The maximum with 1 avoids dividing by zero where there are no insets.
  const Vec2 corner = glm::min(Vec2{scale}, rect.Size() / glm::max(fixed, Vec2{1}));
  const Vec2 low{slices.left, slices.bottom}, high{slices.right, slices.top};
  const Vec2 parts[] = {Vec2{0}, low / picture->size, 1.0f - high / picture->size, Vec2{1}};
  const Vec2 targets[] = {rect.min, rect.min + low * corner, rect.max - high * corner, rect.max};
  const AtlasRegion& region = painter.Raster(*picture, scale, grey, &memo);
  // Neighbouring cuts bound each of the nine pieces; without top and bottom insets the outer rows
  // have no height.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      painter.Blit(region, {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}},
                   {{targets[x].x, targets[y].y}, {targets[x + 1].x, targets[y + 1].y}}, color);
}

void Image::DrawTiled(Painter& painter, const Rect& rect) const {
  // Must be above zero on both axes, or the loops below would not advance.
  const Vec2 tile = picture->size * pictureScale;
  const AtlasRegion& region = painter.Raster(*picture, pictureScale, grey, &memo);
  for (float top = rect.max.y; top > rect.min.y; top -= tile.y) {
    for (float left = rect.min.x; left < rect.max.x; left += tile.x) {
      const Rect target = Rect{{left, top - tile.y}, {left + tile.x, top}}.Intersection(rect);
      // Tiles at the right and bottom are cut, not squeezed: 100 wide in 250, the third takes the
      // left half of the picture.
      const Vec2 share = target.Size() / tile;
      painter.Blit(region, {{0, 1 - share.y}, {share.x, 1}}, target, color);
    }
  }
}

}  // namespace tavora
