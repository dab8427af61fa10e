#include "engine/stage/path_follower.h"

#include "engine/core/time.h"

namespace tavora {

void PathFollower::Teleport(Vec2 position) {
  GetNode().SetPosition(position);
  goal.reset();
  way.clear();
  velocity = Vec2{0};
}

Vec2 PathFollower::Heading() const {
  if (way.empty()) return Vec2{0};
  const Vec2 ahead = way.front() - GetNode().Position();
  return glm::length(ahead) > 0 ? glm::normalize(ahead) : Vec2{0};
}

void PathFollower::Update() {
  if (Time().delta <= 0) return;
  velocity = Vec2{0};
  if (!canMove || !target) return;
  const Vec2 position = GetNode().Position();
  if (goal != target->Position()) {
    goal = target->Position();
    way = grid->FindPath(position, *goal);
  }
  if (way.empty()) return;
  const Vec2 next = Advance(position, speed * Time().delta);
  velocity = (next - position) / Time().delta;
  GetNode().SetPosition(next);
}

Vec2 PathFollower::Advance(Vec2 position, float distance) {
  while (!way.empty()) {
    const float gap = glm::distance(position, way.front());
    if (gap > distance) return Lerp(position, way.front(), distance / gap);
    distance -= gap;
    position = way.front();
    way.erase(way.begin());
  }
  return position;
}

}  // namespace tavora
