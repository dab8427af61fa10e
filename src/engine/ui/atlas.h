// Pictures and glyphs, rasterised on demand at the size drawn and packed into a few large pages.
#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/rasterizer.h"

namespace tavora {

/// A rasterised picture's place on a page.
struct AtlasRegion {
  int page = 0;
  /// Texture coordinates of the bottom left and the top right corner.
  Rect uv;
  /// The part of the picture that is stored, in fractions of it; for a glyph, pixels from the pen.
  Rect covers;
};

/// A picture's region as last answered, which a drawing keeps so that a steady frame need not look it up again.
struct RasterMemo {
  const void* atlas = nullptr;
  const tavora::Picture* picture = nullptr;
  float scale = 0;
  bool grey = false;
  /// The atlas's count of changes when it answered.
  int changes = -1;
  AtlasRegion region;
};

/// Pixels that the renderer has yet to copy to a page.
struct AtlasUpload {
  int page, x, y;
  Bitmap bitmap;
};

class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  /// The longest side of a picture made at run time that a page holds whole; beyond it the picture is cut.
  static constexpr int kLargestPictureSide = kPageSize - 2;

  explicit Atlas(Rasterizer& rasterizer) : rasterizer(rasterizer) {}

  /// At least about `scale` pixels per picture unit. With a memo, the answer comes from it while nothing has been
  /// rasterised since it was kept, and a region that is not a stand-in is kept in it.
  const AtlasRegion& Picture(const tavora::Picture& picture, float scale, bool grey, RasterMemo* memo = nullptr);
  /// Null while this frame's rasterising is spent (see `rasterBudget`): a later frame rasterises the glyph.
  const AtlasRegion* Glyph(char32_t character, int pixelSize, int outline);
  /// Opaque white, for flat colours.
  const AtlasRegion& White();
  /// Starts a frame's count of rasterising, and afresh when too many pages have filled up. Call between frames only.
  void StartFrame();
  /// Starts afresh, and forgets what was started ahead. Call between frames only.
  void Clear();
  /// Changes each time the atlas starts afresh, which forgets every region that it has answered.
  int Generation() const { return generation; }

  std::vector<AtlasUpload> uploads;
  /// The seconds that one frame may spend rasterising pictures and glyphs, or 0 for no limit. A picture beyond them
  /// shows at another of its sizes, or not at all, and a glyph not at all, until a later frame rasterises it; so
  /// opening a screen full of new pictures and texts takes a few short frames instead of one long one.
  double rasterBudget = 0;
  /// While set, a picture not yet rasterised starts rasterising on a thread of its own and stays out of the frame;
  /// asked for at a size that it serves once unset, it waits for that thread. So a frame painted ahead sets its
  /// pictures going while the host does something slow, such as setting up the graphics driver.
  bool ahead = false;

 private:
  struct Raster {
    int step;
    bool grey;
    AtlasRegion region;
    int revision = 0;
    glm::ivec2 corner{0}, size{0};
  };
  struct Shelf {
    int page, y, height, used;
  };
  /// A picture's pixels, bordered, and the part of the picture that they cover.
  struct Rastered {
    Bitmap bordered;
    Rect covers;
  };
  /// A picture that rasterises on another thread.
  struct Started {
    const tavora::Picture* picture;
    int step;
    bool grey;
    std::future<Rastered> rastered;
  };
  /// Touches no member, so that it may run on any thread.
  static Rastered Rasterize(Rasterizer& rasterizer, const tavora::Picture& picture, int step, bool grey);
  Raster Make(const tavora::Picture& picture, int step, bool grey);
  void StartAhead(const tavora::Picture& picture, int step, bool grey);
  /// Waits for the thread, and stores what it made.
  Raster Finish(std::vector<Started>::iterator job);
  /// Keeps the answer to `question` in the memo, if there is one, and gives it.
  static const AtlasRegion& Remember(RasterMemo* memo, RasterMemo question, const AtlasRegion& region);
  /// What stands in for a picture that waits for its turn.
  static const AtlasRegion& StandIn(const std::vector<Raster>& rasters, bool grey);
  const AtlasRegion& Pixels(const tavora::Picture& picture);
  AtlasRegion Store(const Bitmap& bitmap, Rect covers);
  AtlasRegion Place(Bitmap bordered, Rect covers);
  Shelf& ShelfFor(int width, int height);
  bool BudgetSpent() const { return rasterBudget > 0 && spent >= rasterBudget; }

  Rasterizer& rasterizer;
  std::unordered_map<const tavora::Picture*, std::vector<Raster>> pictures;
  std::vector<Started> started;
  std::unordered_map<std::uint64_t, AtlasRegion> glyphs;
  std::optional<AtlasRegion> white;
  std::vector<Shelf> shelves;
  std::vector<int> pageHeights;
  size_t pagesInOneFrame = 0;
  double spent = 0;
  bool justCleared = false;
  int generation = 0;
  /// Counts the rasters made and the fresh starts, each of which can change a picture's answer.
  int changes = 0;
};

}  // namespace tavora
