#include "engine/ui/atlas.h"

#include <chrono>

#include "engine/ui/bitmap_edits.h"

namespace tavora {
namespace {

// Scales are rounded up to steps of the fourth root of 2, and a raster serves for a few steps below its own, so that
// a zoom or a pop does not rasterise every frame.
constexpr float kStepsPerDoubling = 4;
constexpr int kStepsServed = 3;
constexpr int kSmallestStep = -12;
constexpr size_t kUsualPages = 3;
// Edges are repeated outward by this much, so that filtering never reads a neighbour.
constexpr int kBorder = 1;
constexpr int kLargestSide = Atlas::kLargestPictureSide;
static_assert(kLargestSide == Atlas::kPageSize - 2 * kBorder);

int StepFor(float scale) {
  return std::max(kSmallestStep,
                  static_cast<int>(std::ceil(std::log2(std::max(scale, 0.01f)) * kStepsPerDoubling - 0.2f)));
}

Bitmap Bordered(const Bitmap& bitmap) {
  return Crop(bitmap, {-kBorder, -kBorder, bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder});
}

// With one transparent pixel to spare, which carries the edge's colour.
PixelBox TrimmedBox(const Bitmap& bitmap) {
  const PixelBox box = VisibleBox(bitmap);
  const int left = std::max(box.x - 1, 0), top = std::max(box.y - 1, 0);
  return {left, top, std::min(box.x + box.width + 1, bitmap.width) - left,
          std::min(box.y + box.height + 1, bitmap.height) - top};
}

}  // namespace

const AtlasRegion& Atlas::Picture(const tavora::Picture& picture, float scale, bool grey) {
  if (picture.svg.empty()) return Pixels(picture);
  const int step = StepFor(std::min(scale, kLargestSide / std::max(picture.size.x, picture.size.y)));
  std::vector<Raster>& rasters = pictures[&picture];
  const Raster* best = nullptr;
  for (const Raster& raster : rasters) {
    if (raster.grey != grey || raster.step < step || raster.step > step + kStepsServed) continue;
    if (!best || raster.step < best->step) best = &raster;
  }
  if (best) return best->region;
  if (rasterBudget > 0 && spent >= rasterBudget) return StandIn(rasters, grey);
  const auto start = std::chrono::steady_clock::now();
  const AtlasRegion& region = rasters.emplace_back(Rasterize(picture, step, grey)).region;
  spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return region;
}

const AtlasRegion& Atlas::StandIn(const std::vector<Raster>& rasters, bool grey) {
  static const AtlasRegion kNothing{};
  const auto other = std::ranges::find(rasters, grey, &Raster::grey);
  return other == rasters.end() ? kNothing : other->region;
}

Atlas::Raster Atlas::Rasterize(const tavora::Picture& picture, int step, bool grey) {
  const float scale = std::min(std::exp2(static_cast<float>(step) / kStepsPerDoubling),
                               (kLargestSide - 1) / std::max(picture.size.x, picture.size.y));
  const Vec2 size = glm::max(glm::round(picture.size * scale), Vec2{1});
  Bitmap bitmap = rasterizer.Svg(picture.svg, static_cast<int>(size.x), static_cast<int>(size.y));
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  if (grey) MakeGrey(bitmap);
  const PixelBox box = TrimmedBox(bitmap);
  const Vec2 whole{bitmap.width, bitmap.height};
  const Vec2 corner{box.x, bitmap.height - box.y - box.height};
  return {step, grey, Store(Crop(bitmap, box), {corner / whole, (corner + Vec2{box.width, box.height}) / whole})};
}

// A picture made at run time keeps its place on the page while its size stays, so that video does not fill the atlas.
const AtlasRegion& Atlas::Pixels(const tavora::Picture& picture) {
  std::vector<Raster>& rasters = pictures[&picture];
  rasters.resize(1);
  Raster& raster = rasters.front();
  if (raster.revision == picture.revision) return raster.region;
  raster.revision = picture.revision;
  const glm::ivec2 size = glm::min(glm::ivec2(picture.size), glm::ivec2(kLargestSide));
  const Bitmap bitmap = Crop(picture.bitmap, {0, 0, size.x, size.y});
  if (std::exchange(raster.size, size) == size) {
    uploads.push_back({raster.region.page, raster.corner.x, raster.corner.y, Bordered(bitmap)});
    return raster.region;
  }
  raster.region = Store(bitmap, {Vec2{0}, Vec2{1}});
  raster.corner = {uploads.back().x, uploads.back().y};
  return raster.region;
}

const AtlasRegion& Atlas::Glyph(char32_t character, int pixelSize, int outline) {
  const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixelSize << 16 | outline);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (!isNew) return entry->second;
  const auto [bitmap, offset] = rasterizer.Glyph(character, pixelSize, outline);
  if (bitmap.pixels.empty()) return entry->second;
  return entry->second = Store(bitmap, {offset - Vec2{0, bitmap.height}, offset + Vec2{bitmap.width, 0}});
}

const AtlasRegion& Atlas::White() {
  if (white) return *white;
  Bitmap bitmap(2, 2);
  std::ranges::fill(bitmap.pixels, 0xFF);
  return white.emplace(Store(bitmap, {Vec2{0}, Vec2{1}}));
}

AtlasRegion Atlas::Store(const Bitmap& bitmap, Rect covers) {
  Bitmap bordered = Bordered(bitmap);
  Shelf& shelf = ShelfFor(bordered.width, bordered.height);
  const int x = std::exchange(shelf.used, shelf.used + bordered.width);
  uploads.push_back({shelf.page, x, shelf.y, std::move(bordered)});
  const Vec2 topLeft{x + kBorder, shelf.y + kBorder};
  const auto side = static_cast<float>(kPageSize);
  return {shelf.page, {(topLeft + Vec2{0, bitmap.height}) / side, (topLeft + Vec2{bitmap.width, 0}) / side}, covers};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  constexpr int kSlack = 8;
  for (Shelf& shelf : shelves)
    if (shelf.height >= height && shelf.height <= height * 3 / 2 + kSlack && shelf.used + width <= kPageSize)
      return shelf;
  const int shelfHeight = std::min((height + kSlack - 1) / kSlack * kSlack, kPageSize);
  auto page = std::ranges::find_if(pageHeights, [=](int used) { return used + shelfHeight <= kPageSize; });
  if (page == pageHeights.end()) page = pageHeights.insert(page, 0);
  const int y = std::exchange(*page, *page + shelfHeight);
  return shelves.emplace_back(Shelf{static_cast<int>(page - pageHeights.begin()), y, shelfHeight, 0});
}

void Atlas::StartFrame() {
  spent = 0;
  // A screen that needs many pages by itself must not be rasterised again every frame.
  if (std::exchange(justCleared, false)) pagesInOneFrame = pageHeights.size();
  if (pageHeights.size() <= std::max(kUsualPages, pagesInOneFrame + 2)) return;
  Clear();
}

void Atlas::Clear() {
  pictures.clear();
  glyphs.clear();
  white.reset();
  shelves.clear();
  pageHeights.clear();
  justCleared = true;
}

}  // namespace tavora
