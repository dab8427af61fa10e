// Keeps the restaurant's people out of one another: where guests rest, and how everyone walks round everyone else.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/node.h"

namespace tavora {

class PathFollower;
class WalkGrid;

/// In world units, between the feet of two people; any nearer, and one is drawn inside the other.
inline constexpr float kPersonalSpace = 1.4f;

/// The point nearest to `spot` that keeps its distance from every point of `taken` and can be walked to from `spot`,
/// within a few steps of it; none when there is no such point. `spot` is walkable.
std::optional<Vec2> FreeSpotNear(const WalkGrid& grid, Vec2 spot, const std::vector<Vec2>& taken);

/// Keeps a walker out of everyone else's personal space. A step that would come too near someone turns aside, or
/// waits where no turn is free. One held for longer than its patience looks for a way round everyone as they stand;
/// where there is none, whoever stands in its way steps aside if it can, and otherwise it gives up its walk where it
/// is. Someone standing on its goal ends the patience at once. Those later in `people` are more patient, so that of two
/// who hold each other in an aisle one asks first and the other steps aside.
class PersonalSpace : public Component {
 public:
  /// Everyone in the restaurant, the heroine first; shared by all.
  std::shared_ptr<const std::vector<Ref<PathFollower>>> people;
  /// Its own place in `people`.
  size_t index = 0;
  /// Whether it steps aside for others: guests do, the heroine goes only where the player sends her.
  bool makesWay = true;

 private:
  void Awake() override;
  void Update() override;
  bool IsMakingWay() const;
  /// Leaves whatever it was doing for the nearest spot it can walk to out of `asker`'s way, when there is one.
  bool MakeWay(const PathFollower& asker);
  Vec2 Guard(Vec2 from, Vec2 to);
  /// The place in `people` of someone whom a step from `from` to `to` would come too near.
  std::optional<size_t> InTheWay(Vec2 from, Vec2 to) const;
  /// Too near someone, and nearer than it stands now.
  bool IsAvoided(Vec2 point) const;
  bool StandsOnGoal(const PathFollower& other) const;
  float Patience() const;

  Ref<PathFollower> follower;
  /// Where it steps to when it makes way.
  Ref<Node> aside;
  float heldSeconds = 0;
  size_t blockedBy = 0;
};

}  // namespace tavora
