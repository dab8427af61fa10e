#include "engine/ui/atlas.h"

#include <chrono>

#include "engine/ui/bitmap_edits.h"

namespace tavora {
namespace {

// Scales are rounded up to steps of the fourth root of 2, and a raster serves for a few steps below its own, so that
// a zoom or a pop does not rasterise every frame.
constexpr float kStepsPerDoubling = 4;
constexpr int kStepsServed = 3;
// A scale of an eighth, 2 to the power of -12 / 4; anything drawn smaller uses it too.
constexpr int kSmallestStep = -12;
constexpr size_t kUsualPages = 3;
// Edges are repeated outward by this much, so that filtering never reads a neighbour.
constexpr int kBorder = 1;
constexpr int kLargestSide = Atlas::kLargestPictureSide;
static_assert(kLargestSide == Atlas::kPageSize - 2 * kBorder);

// Whether a raster made at one step serves a picture drawn at another.
bool Serves(int madeAt, int step) { return madeAt >= step && madeAt <= step + kStepsServed; }

// The 0.2 lets a scale up to about 3.5% above a step stay on it: 1.03 gives step 0, 1.05 gives
// step 1. The floor of 0.01 keeps the logarithm defined.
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
  // At the bitmap's own edge there is no pixel to spare: x 10 and width 5 in a bitmap 15 wide
  // gives 9 to 15.
  const int left = std::max(box.x - 1, 0), top = std::max(box.y - 1, 0);
  return {left, top, std::min(box.x + box.width + 1, bitmap.width) - left,
          std::min(box.y + box.height + 1, bitmap.height) - top};
}

}  // namespace

const AtlasRegion& Atlas::Picture(const tavora::Picture& picture, float scale, bool grey, RasterMemo* memo) {
  if (picture.svg.empty()) return Pixels(picture);
  // `changes` moves on with each new vector raster and each Clear, so a memo neither outlives its
  // region nor hides a better raster.
  if (memo && memo->atlas == this && memo->picture == &picture && memo->scale == scale && memo->grey == grey &&
      memo->changes == changes)
    return memo->region;
  // Past the largest side, all scales share one step, instead of making the same bitmap again for
  // each.
  const int step = StepFor(std::min(scale, kLargestSide / std::max(picture.size.x, picture.size.y)));
  std::vector<Raster>& rasters = pictures[&picture];
  const Raster* best = nullptr;
  for (const Raster& raster : rasters) {
    if (raster.grey != grey || !Serves(raster.step, step)) continue;
    // The lowest step that serves is the closest in size: for step 2, rasters at 3 and 5 both
    // serve, and 3 wins.
    if (!best || raster.step < best->step) best = &raster;
  }
  if (best) return Remember(memo, {this, &picture, scale, grey, changes}, best->region);
  const auto job = std::ranges::find_if(started, [&](const Started& job) {
    return job.picture == &picture && job.grey == grey && Serves(job.step, step);
  });
  // Here nothing waits: the picture is started once, and its result is collected by a later
  // request made without `ahead`.
  if (ahead) {
    if (job == started.end()) StartAhead(picture, step, grey);
    return StandIn(rasters, grey);
  }
  // What was started ahead has been paid for already.
  if (job == started.end() && BudgetSpent()) return StandIn(rasters, grey);
  const auto start = std::chrono::steady_clock::now();
  // This refers into `rasters`, which may move when the same picture gets another raster; a memo
  // gets its own copy.
  const AtlasRegion& region =
      rasters.emplace_back(job == started.end() ? Make(picture, step, grey) : Finish(job)).region;
  // Comes before Remember, or the memo would be out of date at once.
  ++changes;
  spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Remember(memo, {this, &picture, scale, grey, changes}, region);
}

const AtlasRegion& Atlas::Remember(RasterMemo* memo, RasterMemo question, const AtlasRegion& region) {
  if (!memo) return region;
  *memo = question;
  memo->region = region;
  return memo->region;
}

// Any step will do for the moment. The answer is not put in the memo, so the next request looks
// for a proper raster again.
const AtlasRegion& Atlas::StandIn(const std::vector<Raster>& rasters, bool grey) {
  static const AtlasRegion kNothing{};
  const auto other = std::ranges::find(rasters, grey, &Raster::grey);
  return other == rasters.end() ? kNothing : other->region;
}

// Takes all it needs as arguments, because it also runs on StartAhead's threads, away from the
// atlas's own state.
Atlas::Rastered Atlas::Rasterize(Rasterizer& rasterizer, const tavora::Picture& picture, int step, bool grey) {
  const float scale = std::min(std::exp2(static_cast<float>(step) / kStepsPerDoubling),
                               (kLargestSide - 1) / std::max(picture.size.x, picture.size.y));
  const Vec2 size = glm::max(glm::round(picture.size * scale), Vec2{1});
  Bitmap bitmap = rasterizer.Svg(picture.svg, static_cast<int>(size.x), static_cast<int>(size.y));
  // A picture that fails is stored as a single pixel, and so is not tried again at this step.
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  if (grey) MakeGrey(bitmap);
  const PixelBox box = TrimmedBox(bitmap);
  const Vec2 whole{bitmap.width, bitmap.height};
  // Bitmap rows run downward but `covers` runs up from the bottom: y 10 and height 20 in a bitmap
  // 100 high cover 0.7 to 0.9.
  const Vec2 corner{box.x, bitmap.height - box.y - box.height};
  return {Bordered(Crop(bitmap, box)), {corner / whole, (corner + Vec2{box.width, box.height}) / whole}};
}

Atlas::Raster Atlas::Make(const tavora::Picture& picture, int step, bool grey) {
  Rastered rastered = Rasterize(rasterizer, picture, step, grey);
  return {step, grey, Place(std::move(rastered.bordered), rastered.covers)};
}

// The thread works on a copy of the picture, which may be replaced before it ends.
void Atlas::StartAhead(const tavora::Picture& picture, int step, bool grey) {
  started.push_back(
      {&picture, step, grey, std::async(std::launch::async, [&rasterizer = rasterizer, copy = picture, step, grey] {
         return Rasterize(rasterizer, copy, step, grey);
       })});
}

Atlas::Raster Atlas::Finish(std::vector<Started>::iterator job) {
  Raster raster{job->step, job->grey};
  Rastered rastered = job->rastered.get();
  // The erase invalidates `job`, so everything has been taken from it by now, including the result
  // that `get` waits for.
  started.erase(job);
  raster.region = Place(std::move(rastered.bordered), rastered.covers);
  return raster;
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
  // The same size overwrites the same spot, and the region stays valid. A new size takes a new
  // spot, and the old one stays occupied until Clear.
  if (std::exchange(raster.size, size) == size) {
    uploads.push_back({raster.region.page, raster.corner.x, raster.corner.y, Bordered(bitmap)});
    return raster.region;
  }
  raster.region = Store(bitmap, {Vec2{0}, Vec2{1}});
  // Store has just queued its upload last. That corner includes the border, as the next bordered
  // revision needs.
  raster.corner = {uploads.back().x, uploads.back().y};
  return raster.region;
}

const AtlasRegion* Atlas::Glyph(char32_t character, int pixelSize, int outline) {
  // The character fills the upper 32 bits; size 32 with outline 2 gives 2097154 below. The outline
  // must fit in 16 bits, or it would run into the size.
  const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(pixelSize << 16 | outline);
  if (const auto found = glyphs.find(key); found != glyphs.end()) return &found->second;
  if (BudgetSpent()) return nullptr;
  const auto start = std::chrono::steady_clock::now();
  const auto [bitmap, offset] = rasterizer.Glyph(character, pixelSize, outline);
  // Entered even when there are no pixels, as for a space, so that it is not rasterised again.
  AtlasRegion& region = glyphs[key];
  // `offset` is the upper left corner, with y upward: (1, 20) and a bitmap of 10 by 15 cover (1,
  // 5) to (11, 20).
  if (!bitmap.pixels.empty()) region = Store(bitmap, {offset - Vec2{0, bitmap.height}, offset + Vec2{bitmap.width, 0}});
  spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return &region;
}

const AtlasRegion& Atlas::White() {
  if (white) return *white;
  Bitmap bitmap(2, 2);
  std::ranges::fill(bitmap.pixels, 0xFF);
  return white.emplace(Store(bitmap, {Vec2{0}, Vec2{1}}));
}

AtlasRegion Atlas::Store(const Bitmap& bitmap, Rect covers) { return Place(Bordered(bitmap), covers); }

AtlasRegion Atlas::Place(Bitmap bordered, Rect covers) {
  const glm::ivec2 inner{bordered.width - 2 * kBorder, bordered.height - 2 * kBorder};
  Shelf& shelf = ShelfFor(bordered.width, bordered.height);
  const int x = std::exchange(shelf.used, shelf.used + bordered.width);
  // The sizes were read above, since this moves the bitmap away.
  uploads.push_back({shelf.page, x, shelf.y, std::move(bordered)});
  const Vec2 topLeft{x + kBorder, shelf.y + kBorder};
  const auto side = static_cast<float>(kPageSize);
  // Page rows run downward, so the lower left corner has the larger y. A 10 by 20 picture at the
  // page's origin spans (1, 21) to (11, 1) before the division, without its border.
  return {shelf.page, {(topLeft + Vec2{0, inner.y}) / side, (topLeft + Vec2{inner.x, 0}) / side}, covers};
}

// Shelves are rows filled from left to right. A height of 20 accepts shelves of 20 to 38, so that
// low bitmaps do not waste tall ones.
Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  constexpr int kSlack = 8;
  for (Shelf& shelf : shelves)
    if (shelf.height >= height && shelf.height <= height * 3 / 2 + kSlack && shelf.used + width <= kPageSize)
      return shelf;
  // Rounded up to a multiple of 8, 21 to 24, so that similar heights can share a shelf.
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
  // If the frame after a Clear filled 5 pages, the next Clear waits until there are more than 7.
  if (pageHeights.size() <= std::max(kUsualPages, pagesInOneFrame + 2)) return;
  Clear();
}

// Everything goes together, since whatever stayed would point at places that are given out again.
void Atlas::Clear() {
  pictures.clear();
  // A future from std::async waits in its destructor, so this blocks until the running jobs end.
  started.clear();
  glyphs.clear();
  white.reset();
  shelves.clear();
  pageHeights.clear();
  justCleared = true;
  ++generation;
  ++changes;
}

}  // namespace tavora
