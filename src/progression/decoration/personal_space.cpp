#include "progression/decoration/personal_space.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/stage/path_follower.h"
#include "engine/stage/walk_grid.h"

namespace tavora {
namespace {

// A place looked for round a spot, ring by ring, in world units.
constexpr float kRingStep = 0.25f;
constexpr float kFarthestRing = 3;
constexpr int kDirections = 16;
/// Long enough for most people to pass, short enough that nobody seems stuck.
constexpr float kLongestWaitSeconds = 1.5f;

bool KeepsDistance(Vec2 point, const std::vector<Vec2>& taken) {
  return std::ranges::all_of(taken, [point](Vec2 other) { return glm::distance(point, other) >= kPersonalSpace; });
}

bool Reaches(const WalkGrid& grid, Vec2 from, Vec2 to) {
  constexpr float kArrived = 0.01f;
  const std::vector<Vec2> way = grid.FindPath(from, to);
  return !way.empty() && glm::distance(way.back(), to) < kArrived;
}

}  // namespace

std::optional<Vec2> FreeSpotNear(const WalkGrid& grid, Vec2 spot, const std::vector<Vec2>& taken) {
  if (KeepsDistance(spot, taken)) return spot;
  for (float radius = kRingStep; radius <= kFarthestRing; radius += kRingStep) {
    for (int direction = 0; direction < kDirections; ++direction) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(direction) / kDirections;
      const Vec2 candidate = grid.NearestWalkable(spot + radius * Vec2{std::cos(angle), std::sin(angle)});
      if (grid.IsWalkable(candidate) && KeepsDistance(candidate, taken) && Reaches(grid, spot, candidate))
        return candidate;
    }
  }
  return std::nullopt;
}

void GivesWay::Awake() { follower = GetNode().Get<PathFollower>(); }

void GivesWay::Update() {
  if (Time().delta <= 0) return;
  const bool blocked = IsBlocked();
  // Having waited long enough, it walks on until the way is clear.
  if (!blocked) passing = false;
  if (blocked && !passing) waitedSeconds += Time().delta;
  if (waitedSeconds >= kLongestWaitSeconds) {
    passing = true;
    waitedSeconds = 0;
  }
  if (!blocked) waitedSeconds = 0;
  follower->canMove = !blocked || passing;
}

bool GivesWay::IsBlocked() const {
  const Vec2 heading = follower->Heading();
  if (heading == Vec2{0}) return false;
  const Vec2 position = GetNode().Position();
  for (size_t i = 0; i < people->size(); ++i) {
    const Person& other = (*people)[i];
    if (i == index || !other.walker || !other.walker->ActiveAndEnabled()) continue;
    const Vec2 toOther = other.walker->GetNode().Position() - position;
    const bool near = glm::length(toOther) < kPersonalSpace;
    if (near && glm::dot(toOther, heading) > 0 && YieldsTo(other, i)) return true;
  }
  return false;
}

bool GivesWay::YieldsTo(const Person& other, size_t otherIndex) const {
  if (!other.manners) return true;
  if (other.manners->IsWaiting()) return false;
  return other.walker->Heading() == Vec2{0} || otherIndex < index;
}

}  // namespace tavora
