// Walks its node over a grid to wherever its target stands.
#pragma once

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

  /// Of the last frame in which time passed.
  Vec2 Velocity() const { return velocity; }
  /// The direction of its next step, of length 1; zero once it has arrived.
  Vec2 Heading() const;
  /// Puts the node there at once and forgets the way.
  void Teleport(Vec2 position);

 private:
  void Update() override;
  Vec2 Advance(Vec2 position, float distance);

  std::optional<Vec2> goal;
  std::vector<Vec2> way;
  Vec2 velocity{0};
};

}  // namespace tavora
