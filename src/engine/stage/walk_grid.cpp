/*
 * Divides an area into square cells, asks once whether each is open, and then answers questions
 * about ways without changing anything. FindPath moves its start to an open cell, lets Search run
 * from middle to middle, and drops the middles that IsClear shows to be needless. NearestReachable
 * has no goal to aim at, so it spreads by walked length alone.
 */
#include "engine/stage/walk_grid.h"

#include <limits>
#include <queue>

namespace tavora {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr glm::ivec2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

// `open` takes its length from `size`, and MiddleOf reads the three members before it, so their
// declared order matters. A cell that is partly covered counts: a width of 10 with cells of 3
// gives 4 columns.
WalkGrid::WalkGrid(const Rect& area, float cellSize, const std::function<bool(Vec2)>& isFree)
    : origin(area.min), cellSize(cellSize), size(glm::ceil(area.Size() / cellSize)), open(size.x * size.y) {
  for (int index = 0; index < std::ssize(open); ++index) open[index] = isFree(MiddleOf(index));
}

bool WalkGrid::IsOpen(Cell cell) const {
  // The bounds come first, since an x beyond the row would index a cell of the next one.
  return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && open[IndexOf(cell)];
}

// For a straight step the extra tests repeat the target and the cell itself. A diagonal from (2,
// 2) to (3, 3) also needs (3, 2) and (2, 3) open.
bool WalkGrid::CanStep(Cell cell, Cell step) const {
  return IsOpen(cell + step) && IsOpen(cell + Cell{step.x, 0}) && IsOpen(cell + Cell{0, step.y});
}

Vec2 WalkGrid::NearestWalkable(Vec2 point) const {
  if (IsWalkable(point)) return MiddleOf(IndexOf(CellAt(point)));
  Vec2 nearest = point;
  float least = kFar;
  for (int index = 0; index < std::ssize(open); ++index) {
    if (!open[index] || glm::distance(MiddleOf(index), point) >= least) continue;
    nearest = MiddleOf(index);
    least = glm::distance(nearest, point);
  }
  return nearest;
}

bool WalkGrid::IsClear(Vec2 from, Vec2 to, const Avoid& avoid) const {
  constexpr float kProbesPerCell = 4;
  // Probes lie at most a quarter of a cell apart. A line of 2 cells gives 8, of which 1 to 7 are
  // tested; the two ends themselves are not.
  const float probes = std::ceil(glm::distance(from, to) / cellSize * kProbesPerCell);
  for (float probe = 1; probe < probes; ++probe) {
    const Vec2 point = Lerp(from, to, probe / probes);
    if (!IsWalkable(point) || (avoid && avoid(point))) return false;
  }
  return true;
}

// A* that remembers the cell nearest to the goal, for goals that cannot be reached.
std::vector<Vec2> WalkGrid::Search(int start, Vec2 goal, const Avoid& avoid) const {
  // The straight distance never exceeds the walk that is left, so a cell's length is final when it
  // is first taken from the queue.
  const auto remaining = [&](int index) { return glm::distance(MiddleOf(index), goal); };
  std::vector<float> walked(open.size(), kFar);
  std::vector<int> cameFrom(open.size(), kNowhere);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> frontier;
  walked[start] = 0;
  frontier.emplace(0, start);
  int best = start;
  while (!frontier.empty() && CellOf(best) != CellAt(goal)) {
    const int index = frontier.top().second;
    frontier.pop();
    const Cell cell = CellOf(index);
    // A goal on the border between cells is just as near to a neighbour of its own cell.
    if (cell == CellAt(goal) || remaining(index) < remaining(best)) best = index;
    for (const Cell step : kSteps) {
      if (!CanStep(cell, step)) continue;
      const int next = IndexOf(cell + step);
      if (avoid && avoid(MiddleOf(next))) continue;
      const float length = walked[index] + glm::length(Vec2(step)) * cellSize;
      // A cell may be queued several times; an outdated entry changes nothing, because its
      // neighbours already have lengths as short.
      if (length >= walked[next]) continue;
      walked[next] = length;
      cameFrom[next] = index;
      frontier.emplace(length + remaining(next), next);
    }
  }
  std::vector<Vec2> way;
  for (int index = best; index != kNowhere; index = cameFrom[index]) way.push_back(MiddleOf(index));
  std::ranges::reverse(way);
  // An unreachable goal is left out, so the way then ends at the middle of the nearest cell
  // reached.
  if (CellOf(best) == CellAt(goal)) way.push_back(goal);
  return way;
}

// Dijkstra's search. The starting cell is a candidate too, and `avoid` is not asked about it.
std::optional<Vec2> WalkGrid::NearestReachable(Vec2 from, const Avoid& wanted, const Avoid& avoid) const {
  const Vec2 start = NearestWalkable(from);
  if (!IsWalkable(start)) return std::nullopt;
  std::vector<float> walked(open.size(), kFar);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> frontier;
  walked[IndexOf(CellAt(start))] = 0;
  frontier.emplace(0, IndexOf(CellAt(start)));
  while (!frontier.empty()) {
    const auto [length, index] = frontier.top();
    frontier.pop();
    if (length > walked[index]) continue;
    // Asked when a cell is taken, not when it is queued, so that the first match is the nearest by
    // walking.
    if (wanted(MiddleOf(index))) return MiddleOf(index);
    const Cell cell = CellOf(index);
    for (const Cell step : kSteps) {
      if (!CanStep(cell, step)) continue;
      const int next = IndexOf(cell + step);
      const float further = length + glm::length(Vec2(step)) * cellSize;
      if (further >= walked[next] || (avoid && avoid(MiddleOf(next)))) continue;
      walked[next] = further;
      frontier.emplace(further, next);
    }
  }
  return std::nullopt;
}

std::vector<Vec2> WalkGrid::FindPath(Vec2 from, Vec2 to, const Avoid& avoid) const {
  const Vec2 start = NearestWalkable(from);
  if (!IsWalkable(start)) return {};
  const std::vector<Vec2> way = Search(IndexOf(CellAt(start)), to, avoid);
  std::vector<Vec2> corners;
  // A middle is kept if it is the last, or if the one after it is out of sight from the corner
  // kept before. For A, B, C, D with D hidden from the start, C and D remain.
  for (size_t i = 0; i < way.size(); ++i)
    if (i + 1 == way.size() || !IsClear(corners.empty() ? from : corners.back(), way[i + 1], avoid))
      corners.push_back(way[i]);
  return corners;
}

}  // namespace tavora
