#include "engine/ui/painter.h"

namespace tavora {
namespace {

// Where `point` of one rectangle lies in another.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.min + (point - from.min) / from.Size() * to.Size();
}

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

void Painter::Begin(Vec2 screenSize) {
  screenHeight = screenSize.y;
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  atlas.Trim();
}

void Painter::Blit(const AtlasRegion& region, const Rect& part, const Rect& target, Color color) {
  const Rect stored = part.Intersection(region.covers);
  if (stored.Empty() || target.Empty()) return;
  Quad(region.page, {Remap(stored.min, region.covers, region.uv), Remap(stored.max, region.covers, region.uv)},
       {Remap(stored.min, part, target), Remap(stored.max, part, target)}, color);
}

void Painter::Fan(const AtlasRegion& region, std::span<const Vec2> corners, const Rect& target, Color color) {
  for (const Vec2 corner : corners) {
    const Vec2 stored = glm::clamp(corner, region.covers.min, region.covers.max);
    AddVertex(target.min + stored * target.Size(), Remap(stored, region.covers, region.uv), color);
  }
  CloseFan(region.page, static_cast<int>(corners.size()));
}

void Painter::Quad(int page, const Rect& uv, const Rect& target, Color color) {
  if (color.a * alpha <= 0 || transform.Bounds(target).Intersection(clip).Empty()) return;
  AddVertex(target.min, uv.min, color);
  AddVertex({target.max.x, target.min.y}, {uv.max.x, uv.min.y}, color);
  AddVertex(target.max, uv.max, color);
  AddVertex({target.min.x, target.max.y}, {uv.min.x, uv.max.y}, color);
  CloseFan(page, 4);
}

void Painter::Triangle(int page, std::span<const Vertex, 3> corners) {
  list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
  CloseFan(page, 3);
}

void Painter::AddVertex(Vec2 point, Vec2 uv, Color color) {
  const Vec2 onScreen = transform * point;
  list.vertices.push_back({{onScreen.x, screenHeight - onScreen.y},
                           {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * alpha)},
                           uv});
}

void Painter::CloseFan(int page, int cornerCount) {
  if (list.batches.empty() || list.batches.back().page != page || list.batches.back().clip != clip) {
    const int firstVertex = static_cast<int>(list.vertices.size()) - cornerCount;
    list.batches.push_back({page, clip, firstVertex, 0, static_cast<int>(list.indices.size()), 0});
  }
  Batch& batch = list.batches.back();
  const int first = std::exchange(batch.vertexCount, batch.vertexCount + cornerCount);
  for (int i = 1; i + 1 < cornerCount; ++i) list.indices.insert(list.indices.end(), {first, first + i, first + i + 1});
  batch.indexCount = static_cast<int>(list.indices.size()) - batch.firstIndex;
}

}  // namespace tavora
