// The restaurants as the artists laid them out in assets/rooms, and their projection onto the stage.
//
// A room's points are isometric: x runs to the lower right, y to the lower left and z upward from its back corner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/json.h"

namespace tavora {

/// Sorting orders on the stage, from the back to the front. Within a layer the pieces lie over the scenery.
namespace stage_order {
inline constexpr int kLawn = -100;
inline constexpr int kFirstLayer = -90;
inline constexpr int kStanding = -70;
inline constexpr int kEffects = -60;
inline constexpr int kBubbles = -50;
}  // namespace stage_order

/// Two or three numbers; missing ones read as 0.
using RoomPoint = std::vector<float>;

struct Placement {
  std::string picture;
  /// "ground", "floor", "wall", "flat", "mounted" or "standing", in the order of drawing.
  std::string layer;
  RoomPoint at, footprint;
  bool mirror = false;
  RoomPoint repeat, step;
  // Scenery only.
  /// Shown while this piece is worn.
  int untilPiece = 0;
  int fromLevel = 0;
  /// "sway", "bob" or "drift".
  std::string motion;
  JSON_FIELDS(picture, layer, at, footprint, mirror, repeat, step, untilPiece, fromLevel, motion)

  bool Stands() const { return layer == "standing"; }
  int SortingOrder(bool isScenery) const;
  /// Where the origin of each copy lies, in canvas units from the back corner.
  std::vector<Vec2> Origins() const;
};

struct PieceLayout {
  int id = 0;
  bool tiles = false;
  /// The tip of its bubbles, and a free spot beside it.
  RoomPoint bubble, stand;
  std::string icon;
  std::vector<Placement> placements;
  JSON_FIELDS(id, tiles, bubble, stand, icon, placements)
};

struct RoomLayout {
  RoomPoint floor, door, heroine;
  std::vector<Placement> scenery;
  std::vector<PieceLayout> pieces;
  JSON_FIELDS(floor, door, heroine, scenery, pieces)

  /// The back corner, in world units.
  Vec2 origin{0};

  Vec2 ToWorld(const RoomPoint& point) const;
  /// Whether a person fits at a point in world units.
  bool IsFree(Vec2 world) const;
};

/// Worn, cottage, patisserie and bistro.
inline constexpr int kDrawnSkins = 4;

/// All restaurants, from the first on the left to the last on the right. Valid as long as the world.
const std::vector<RoomLayout>& Rooms();

/// The first two numbers.
Vec2 Flat(const RoomPoint& point);
/// In canvas units from the back corner.
Vec2 Project(const RoomPoint& point);
Vec2 Project(Vec2 floorPoint);
/// The point of the floor that is seen there.
Vec2 Unproject(Vec2 canvasPoint);

}  // namespace tavora
