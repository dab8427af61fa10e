// Collects the triangles of a frame, in batches that share a page and a clip rectangle. A shape joins an earlier batch
// of its page when nothing drawn since then lies under it, so that pictures and text on different pages do not split
// the frame into many small batches.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/atlas.h"

namespace tavora {

struct Vertex {
  /// Pixels from the top left, as renderers want them.
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

struct Batch {
  int page;
  /// In screen points.
  Rect clip;
  /// Indices into all of the list's vertices, which the batches share.
  int firstIndex;
  int indexCount;
};

struct DrawList {
  /// In the order that they were drawn, whatever their batch.
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

class Painter {
 public:
  explicit Painter(Rasterizer& rasterizer) : atlas(rasterizer) {}

  /// Empties the list for a new frame.
  void Begin(Vec2 screenSize);
  /// Puts the frame's shapes into `list`, batch by batch.
  void End();
  /// The picture, sharp when one of its units covers `density` of the node's; a drawing that keeps a memo spares
  /// steady frames the look-up.
  const AtlasRegion& Raster(const Picture& picture, float density, bool grey, RasterMemo* memo = nullptr) {
    return atlas.Picture(picture, density * detail, grey, memo);
  }
  /// Draws the `part` of a picture, in fractions of it, into `target`.
  void Blit(const AtlasRegion& region, const Rect& part, const Rect& target, Color color);
  /// Draws a convex or fan-shaped part of a picture that fills `target`; the corners are fractions of the picture.
  void Fan(const AtlasRegion& region, std::span<const Vec2> corners, const Rect& target, Color color);
  /// Takes the corners as they are: on the screen, and on the page.
  void Triangle(int page, std::span<const Vertex, 3> corners);
  void Quad(int page, const Rect& uv, const Rect& target, Color color);

  // Set for each node before it draws.
  /// From the node's coordinates to the screen.
  Affine transform;
  /// Pixels per unit of the node, leaving out what animators add.
  float detail = 1;
  float alpha = 1;
  Rect clip;

  Atlas atlas;
  DrawList list;

 private:
  /// A fan of corners, as drawn.
  struct Shape {
    int batch;
    int firstVertex;
    int cornerCount;
    /// In pixels.
    Rect bounds;
    /// The batch's shape before this one, or -1.
    int previous;
  };
  struct Pending {
    int page;
    Rect clip;
    int lastShape;
    int indexCount;
    /// Around all of its shapes, in pixels; empty while it has none.
    Rect bounds;
  };
  using Bytes = std::array<std::uint8_t, 4>;
  /// The colour as the vertices carry it, with the node's opacity.
  Bytes VertexColor(Color color) const { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * alpha)}; }
  static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
  /// Room for `count` more vertices, which the caller fills. The list keeps its room from frame to frame and grows
  /// only past the last frame's count, so that a vertex is stored as it is made, where growing by one would first
  /// clear it.
  Vertex* Stage(size_t count) {
    std::vector<Vertex>& vertices = list.vertices;
    if (vertices.size() < stagedCount + count) vertices.resize(std::max(2 * vertices.size(), stagedCount + count));
    return &vertices[std::exchange(stagedCount, stagedCount + count)];
  }
  void AddVertex(Vec2 point, Vec2 uv, Bytes color);
  /// Makes the last `cornerCount` vertices a shape.
  void CloseFan(int page, int cornerCount);
  /// The same, with the shape's bounds in pixels already known.
  void AddShape(int page, int cornerCount, const Rect& bounds);
  int BatchFor(int page, const Rect& bounds);
  /// False when a shape of the batch lies under `bounds`, or when the budget of `tests` runs out first.
  bool IsClear(int batch, const Rect& bounds, int& tests) const;

  float screenHeight = 0;
  /// The scene whose pictures fill the pages.
  Ref<Node> scene;
  // Kept from frame to frame, so that a steady frame allocates nothing.
  /// How many of the list's vertices this frame has made so far.
  size_t stagedCount = 0;
  std::vector<Shape> shapes;
  std::vector<Pending> pending;
};

}  // namespace tavora
