/*
 * Moves the node along a list of corners from WalkGrid, which is searched anew when the target
 * moves or a guarded step loses sight of the next corner. Ahead works out the step, the guard may
 * change it, and the velocity comes from what was really walked.
 */
#include "engine/stage/path_follower.h"

#include "engine/core/time.h"

namespace tavora {

void PathFollower::Teleport(Vec2 position) {
  GetNode().SetPosition(position);
  goal.reset();
  way.clear();
  velocity = Vec2{0};
  offTheWay = false;
}

Vec2 PathFollower::Heading() const {
  if (way.empty()) return Vec2{0};
  const Vec2 ahead = way.front() - GetNode().Position();
  return glm::length(ahead) > 0 ? glm::normalize(ahead) : Vec2{0};
}

// StopHere satisfies this too while the target has not moved, as it empties the way but keeps the
// goal.
bool PathFollower::HasArrived() const { return target && goal == target->Position() && way.empty(); }

bool PathFollower::WalkAround(const WalkGrid::Avoid& avoid) {
  if (!target) return false;
  const Vec2 to = target->Position();
  std::vector<Vec2> around = grid->FindPath(GetNode().Position(), to, avoid);
  // FindPath ends exactly at `to` when it gets there, so any other end means no full way, and the
  // present one is kept.
  if (around.empty() || around.back() != to) return false;
  goal = to;
  way = std::move(around);
  offTheWay = false;
  return true;
}

void PathFollower::Update() {
  if (Time().delta <= 0) return;
  velocity = Vec2{0};
  if (!canMove || !target) return;
  const Vec2 position = GetNode().Position();
  // An empty way alone starts no search, which is what lets StopHere hold.
  if (goal != target->Position() || (offTheWay && !way.empty() && !grid->IsClear(position, way.front()))) {
    goal = target->Position();
    way = grid->FindPath(position, *goal);
    offTheWay = false;
  }
  if (way.empty()) return;
  const auto [ahead, passed] = Ahead(position, speed * Time().delta);
  const Vec2 next = guard ? guard(position, ahead) : ahead;
  if (next == ahead) {
    way.erase(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(passed));
    offTheWay = false;
  } else if (next != position) {
    offTheWay = true;
  }
  velocity = (next - position) / Time().delta;
  GetNode().SetPosition(next);
}

std::pair<Vec2, size_t> PathFollower::Ahead(Vec2 position, float distance) const {
  for (size_t passed = 0; passed < way.size(); ++passed) {
    const float gap = glm::distance(position, way[passed]);
    // With corners 1 and 3 along a line, a walk of 1.5 passes the first and ends 0.5 beyond it.
    if (gap > distance) return {Lerp(position, way[passed], distance / gap), passed};
    distance -= gap;
    position = way[passed];
  }
  return {position, way.size()};
}

}  // namespace tavora
