// Walks its node over a grid to wherever its target stands.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/node.h"
#include "engine/stage/walk_grid.h"

namespace tavora {

class PathFollower : public Component {
 public:
  Ref<WalkGrid> grid;
  Ref<Node> target;
  bool canMove = true;
  /// World units per second.
  float speed = 2;
  /// Asked about every step: given where it starts and where the way leads, where it may end. Unset, every step is
  /// taken as the way leads.
  std::function<Vec2(Vec2 from, Vec2 to)> guard;

  /// Of the last frame in which time passed.
  Vec2 Velocity() const { return velocity; }
  /// The direction of its next step, of length 1; zero once it has arrived.
  Vec2 Heading() const;
  /// Where its way leads: where its target stood when it last looked, or as near to it as it could get.
  std::optional<Vec2> Goal() const { return goal; }
  /// The corners of the rest of its way.
  const std::vector<Vec2>& Way() const { return way; }
  /// Whether it has walked all of its way to where its target stands, or has stopped as near as it could get.
  bool HasArrived() const;
  /// Puts the node there at once and forgets the way.
  void Teleport(Vec2 position);
  /// Takes another way to where its target stands, keeping out of what `avoid` answers for, when there is one.
  bool WalkAround(const WalkGrid::Avoid& avoid);
  /// Forgets the rest of its way: it stands where it is until its target moves.
  void StopHere() { way.clear(); }

 private:
  void Update() override;
  /// Where a walk of `distance` along the way ends, and how many corners it passes.
  std::pair<Vec2, size_t> Ahead(Vec2 position, float distance) const;

  std::optional<Vec2> goal;
  std::vector<Vec2> way;
  Vec2 velocity{0};
  /// Set when its guard turned a step aside, so that the next corner may no longer be in sight.
  bool offTheWay = false;
};

}  // namespace tavora
