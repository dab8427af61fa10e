// Where people may walk, and the way from one place to another. All points are in world units.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tavora {

class WalkGrid : public Component {
 public:
  /// Answers true for the points that a way keeps out of, though they can be walked.
  using Avoid = std::function<bool(Vec2)>;

  /// Asks `isFree` about the middle of every cell of `area`.
  WalkGrid(const Rect& area, float cellSize, const std::function<bool(Vec2)>& isFree);

  bool IsWalkable(Vec2 point) const { return IsOpen(CellAt(point)); }
  /// The middle of the nearest walkable cell; the point itself when there is none.
  Vec2 NearestWalkable(Vec2 point) const;
  /// The corners of the way, without `from`. It ends at `to`, or as near to it as one can get.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to, const Avoid& avoid = nullptr) const;
  /// The middle of the cell nearest to `from`, by the way there, for which `wanted` holds; the way keeps out of what
  /// `avoid` answers for. None when no such cell can be reached.
  std::optional<Vec2> NearestReachable(Vec2 from, const Avoid& wanted, const Avoid& avoid) const;
  /// Whether the straight line between the points keeps to walkable ground and out of what is avoided.
  bool IsClear(Vec2 from, Vec2 to, const Avoid& avoid = nullptr) const;

 private:
  using Cell = glm::ivec2;
  static constexpr int kNowhere = -1;

  Cell CellAt(Vec2 point) const { return Cell(glm::floor((point - origin) / cellSize)); }
  int IndexOf(Cell cell) const { return cell.y * size.x + cell.x; }
  Cell CellOf(int index) const { return {index % size.x, index / size.x}; }
  Vec2 MiddleOf(int index) const { return origin + (Vec2(CellOf(index)) + 0.5f) * cellSize; }
  bool IsOpen(Cell cell) const;
  /// Whether one may step from `cell` by `step` without cutting the corner of a closed cell.
  bool CanStep(Cell cell, Cell step) const;
  std::vector<Vec2> Search(int start, Vec2 goal, const Avoid& avoid) const;

  Vec2 origin;
  float cellSize;
  Cell size;
  std::vector<bool> open;
};

}  // namespace tavora
