// Keeps the restaurant's people out of one another: where guests rest, and who waits for whom on the way.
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

/// Holds a guest back while someone stands or walks close ahead of it, and lets it go on after a while, so that two
/// who wait for each other do not wait for ever. A guest gives way to the heroine, to whoever stands still, and to a
/// guest that walks before it in `people`.
class GivesWay : public Component {
 public:
  struct Person {
    Ref<PathFollower> walker;
    /// Null for the heroine, who waits for nobody.
    Ref<GivesWay> manners;
  };
  /// Everyone in the restaurant, the heroine first; shared by all guests.
  std::shared_ptr<const std::vector<Person>> people;
  /// This guest's place in `people`.
  size_t index = 0;

  bool IsWaiting() const { return waitedSeconds > 0; }

 private:
  void Awake() override;
  void Update() override;
  bool IsBlocked() const;
  bool YieldsTo(const Person& other, size_t otherIndex) const;

  Ref<PathFollower> follower;
  float waitedSeconds = 0;
  bool passing = false;
};

}  // namespace tavora
