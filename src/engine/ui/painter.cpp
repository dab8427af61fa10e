#include "engine/ui/painter.h"

#include "engine/core/world.h"

namespace tavora {
namespace {

// Where `point` of one rectangle lies in another.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

// How many earlier shapes a shape is tested against before it settles for a batch of its own.
constexpr int kMostOverlapTests = 256;

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void Painter::Begin(Vec2 screenSize) {
  screenHeight = screenSize.y;
  stagedCount = 0;
  shapes.clear();
  pending.clear();
  // The pages would still hold the last scene's pictures, and spread the new one over several pages and many batches.
  // A scene changes behind the loading overlay, where rasterising it afresh goes unseen.
  if (Node& active = Scenes().Active(); scene.Get() != &active) {
    scene = active;
    atlas.Clear();
  }
  atlas.StartFrame();
}

void Painter::End() {
  list.vertices.resize(stagedCount);
  list.batches.clear();
  int indexCount = 0;
  for (const Pending& batch : pending) {
    list.batches.push_back({batch.page, batch.clip, indexCount, 0});
    indexCount += batch.indexCount;
  }
  list.indices.resize(indexCount);
  // Each batch fills its own stretch of indices, in the order that its shapes came.
  for (const Shape& shape : shapes) {
    Batch& batch = list.batches[shape.batch];
    int* index = &list.indices[batch.firstIndex + batch.indexCount];
    for (int i = 1; i + 1 < shape.cornerCount; ++i, index += 3) {
      index[0] = shape.firstVertex;
      index[1] = shape.firstVertex + i;
      index[2] = shape.firstVertex + i + 1;
    }
    batch.indexCount += 3 * (shape.cornerCount - 2);
  }
}

void Painter::Blit(const AtlasRegion& region, const Rect& part, const Rect& target, Color color) {
  const Rect stored = part.Intersection(region.covers);
  if (stored.Empty() || target.Empty()) return;
  Quad(region.page, {Remap(stored.min, region.covers, region.uv), Remap(stored.max, region.covers, region.uv)},
       {Remap(stored.min, part, target), Remap(stored.max, part, target)}, color);
}

void Painter::Fan(const AtlasRegion& region, std::span<const Vec2> corners, const Rect& target, Color color) {
  if (region.covers.Empty()) return;
  const Bytes bytes = VertexColor(color);
  for (const Vec2 corner : corners) {
    const Vec2 stored = glm::clamp(corner, region.covers.min, region.covers.max);
    AddVertex(target.min + stored * target.Size(), Remap(stored, region.covers, region.uv), bytes);
  }
  CloseFan(region.page, static_cast<int>(corners.size()));
}

// Most of a frame's shapes are quads, so they are staged in one go, with the bounds that the clip test found.
void Painter::Quad(int page, const Rect& uv, const Rect& target, Color color) {
  if (color.a * alpha <= 0) return;
  const std::array<Vec2, 4> corners{transform * target.min, transform * Vec2{target.max.x, target.min.y},
                                    transform * target.max, transform * Vec2{target.min.x, target.max.y}};
  const Rect bounds{{std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x}),
                     std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y})},
                    {std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x}),
                     std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y})}};
  if (bounds.Intersection(clip).Empty()) return;
  const Bytes bytes = VertexColor(color);
  const std::array<Vec2, 4> onPage{uv.min, Vec2{uv.max.x, uv.min.y}, uv.max, Vec2{uv.min.x, uv.max.y}};
  // Written field by field where they stay: vertices made whole elsewhere and copied in wait on their own stores.
  Vertex* vertex = Stage(corners.size());
  for (size_t i = 0; i < corners.size(); ++i, ++vertex) {
    vertex->position = {corners[i].x, screenHeight - corners[i].y};
    vertex->color = bytes;
    vertex->uv = onPage[i];
  }
  AddShape(page, 4, {{bounds.min.x, screenHeight - bounds.max.y}, {bounds.max.x, screenHeight - bounds.min.y}});
}

void Painter::Triangle(int page, std::span<const Vertex, 3> corners) {
  std::ranges::copy(corners, Stage(corners.size()));
  CloseFan(page, 3);
}

void Painter::AddVertex(Vec2 point, Vec2 uv, Bytes color) {
  const Vec2 onScreen = transform * point;
  *Stage(1) = {{onScreen.x, screenHeight - onScreen.y}, color, uv};
}

void Painter::CloseFan(int page, int cornerCount) {
  const int first = static_cast<int>(stagedCount) - cornerCount;
  const std::vector<Vertex>& vertices = list.vertices;
  Rect bounds{vertices[first].position, vertices[first].position};
  for (int i = first + 1; i < first + cornerCount; ++i) {
    bounds.min = glm::min(bounds.min, vertices[i].position);
    bounds.max = glm::max(bounds.max, vertices[i].position);
  }
  AddShape(page, cornerCount, bounds);
}

void Painter::AddShape(int page, int cornerCount, const Rect& bounds) {
  const int first = static_cast<int>(stagedCount) - cornerCount;
  const int batch = BatchFor(page, bounds);
  Pending& joined = pending[batch];
  joined.bounds = joined.lastShape < 0 ? bounds : joined.bounds.Union(bounds);
  shapes.push_back({batch, first, cornerCount, bounds, joined.lastShape});
  joined.lastShape = static_cast<int>(shapes.size()) - 1;
  joined.indexCount += 3 * (cornerCount - 2);
}

// The latest batch of the same page and clip, unless a shape of a later batch lies under this one; else a new batch.
int Painter::BatchFor(int page, const Rect& bounds) {
  int tests = 0;
  for (int batch = static_cast<int>(pending.size()) - 1; batch >= 0; --batch) {
    if (pending[batch].page == page && pending[batch].clip == clip) return batch;
    if (!IsClear(batch, bounds, tests)) break;
  }
  pending.push_back({page, clip, -1, 0, {}});
  return static_cast<int>(pending.size()) - 1;
}

bool Painter::IsClear(int batch, const Rect& bounds, int& tests) const {
  if (!Overlap(pending[batch].bounds, bounds)) return true;
  for (int shape = pending[batch].lastShape; shape >= 0; shape = shapes[shape].previous)
    if (++tests > kMostOverlapTests || Overlap(shapes[shape].bounds, bounds)) return false;
  return true;
}

}  // namespace tavora
