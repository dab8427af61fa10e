#include "progression/decoration/personal_space.h"

#include <array>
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
/// How long the heroine lets someone hold her before she asks them to step aside: long enough for most people to pass,
/// short enough that she never seems stuck. Each guest waits a little longer than the one before it, so that two who
/// hold each other do not both ask at once.
constexpr float kLeastPatienceSeconds = 0.5f, kPatiencePerPlaceSeconds = 0.1f;

/// The turns a step tries, as cosine and sine, smallest first and to the right before the left, so that two who meet
/// head on both step to their right.
const std::array kTurns = [] {
  constexpr float kDegree = std::numbers::pi_v<float> / 180;
  std::array<Vec2, 6> turns;
  for (size_t i = 0; i < turns.size(); ++i) {
    const float angle = kDegree * 30 * static_cast<float>(i / 2 + 1) * (i % 2 == 0 ? -1.0f : 1.0f);
    turns[i] = {std::cos(angle), std::sin(angle)};
  }
  return turns;
}();

/// The points of the rest of its way, a step apart.
std::vector<Vec2> WayOf(const PathFollower& walker) {
  constexpr float kStep = 0.25f;
  std::vector<Vec2> points;
  Vec2 from = walker.GetNode().Position();
  for (const Vec2 corner : walker.Way()) {
    for (float along = 0; along < glm::distance(from, corner); along += kStep)
      points.push_back(from + along * glm::normalize(corner - from));
    from = corner;
  }
  points.push_back(from);
  return points;
}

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

void PersonalSpace::Awake() {
  follower = GetNode().Get<PathFollower>();
  follower->guard = [self = Ref(*this)](Vec2 from, Vec2 to) { return self ? self->Guard(from, to) : to; };
}

void PersonalSpace::Update() {
  if (heldSeconds < Patience()) return;
  heldSeconds = 0;
  const WalkGrid::Avoid avoid = [this](Vec2 point) { return IsAvoided(point); };
  if (follower->WalkAround(avoid)) return;
  if (const PathFollower* blocker = (*people)[blockedBy].Get())
    if (auto* space = blocker->GetNode().Get<PersonalSpace>();
        space && (space->IsMakingWay() || space->MakeWay(*follower)))
      return;
  follower->StopHere();
}

bool PersonalSpace::IsMakingWay() const { return aside && follower->target == aside && !follower->HasArrived(); }

bool PersonalSpace::MakeWay(const PathFollower& asker) {
  if (!makesWay) return false;
  std::vector<Vec2> taken = WayOf(asker);
  for (const Ref<PathFollower>& other : *people)
    if (other && other != follower && other.Get() != &asker) taken.push_back(other->GetNode().Position());
  const WalkGrid::Avoid avoid = [this](Vec2 point) { return IsAvoided(point); };
  const std::optional<Vec2> spot = follower->grid->NearestReachable(
      GetNode().Position(), [&](Vec2 point) { return KeepsDistance(point, taken); }, avoid);
  if (!spot) return false;
  if (!aside) aside = GetNode().Parent()->AddChild(GetNode().name + "Aside");
  aside->SetPosition(*spot);
  follower->target = aside;
  return follower->WalkAround(avoid);
}

Vec2 PersonalSpace::Guard(Vec2 from, Vec2 to) {
  const std::optional<size_t> blocker = InTheWay(from, to);
  // Time held counts down while it walks freely, so that one who keeps catching up with someone slower is held too.
  if (!blocker) {
    heldSeconds = std::max(0.0f, heldSeconds - Time().delta);
    return to;
  }
  blockedBy = *blocker;
  if (StandsOnGoal(*(*people)[*blocker])) {
    heldSeconds = Patience();
    return from;
  }
  heldSeconds += Time().delta;
  const Vec2 step = to - from;
  for (const Vec2 turn : kTurns) {
    const Vec2 aside = from + Vec2{turn.x * step.x - turn.y * step.y, turn.y * step.x + turn.x * step.y};
    if (follower->grid->IsWalkable(aside) && !InTheWay(from, aside)) return aside;
  }
  return from;
}

std::optional<size_t> PersonalSpace::InTheWay(Vec2 from, Vec2 to) const {
  for (size_t i = 0; i < people->size(); ++i) {
    const PathFollower* other = (*people)[i].Get();
    if (i == index || !other || !other->ActiveAndEnabled()) continue;
    const Vec2 there = other->GetNode().Position();
    const float after = glm::distance(to, there);
    if (after < kPersonalSpace && after < glm::distance(from, there)) return i;
  }
  return std::nullopt;
}

bool PersonalSpace::IsAvoided(Vec2 point) const { return InTheWay(GetNode().Position(), point).has_value(); }

bool PersonalSpace::StandsOnGoal(const PathFollower& other) const {
  const std::optional<Vec2> goal = follower->Goal();
  return other.Heading() == Vec2{0} && goal && glm::distance(other.GetNode().Position(), *goal) < kPersonalSpace;
}

float PersonalSpace::Patience() const {
  return kLeastPatienceSeconds + kPatiencePerPlaceSeconds * static_cast<float>(index);
}

}  // namespace tavora
