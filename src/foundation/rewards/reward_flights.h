// The icons that carry a reward to its counter or to the reward queue. They only animate: the reward is paid already.
#pragma once

#include <string>

#include "engine/core/template.h"

namespace tavora {

class Image;

/// Rises from where it was paid, then flies to its target.
class ItemDoneTaskController : public Component {
 public:
  /// `callback` runs on landing. Without `ajustSpawnPos` the icon first holds still.
  void SetUpData(const std::string& ItemID, Ref<Node> FunitureTarget, Action callback, bool ajustSpawnPos);

 private:
  void FlyTo(const Ref<Node>& target, const Action& callback);
};

class ItemProp : public Component {
 public:
  Ref<Image> icon;
  std::string itemId;

  /// At a point in world units.
  static ItemProp& Spawn(const Template& recipe, Vec2 spawnPos, const std::string& itemId);
  /// Hops aside, then flies to the reward queue, or off the board to the play button. Refreshes the queue button.
  void FlyToQueue();
  /// Flies straight to a point in world units, shrinking to half, and is gone when it lands a second later.
  void FlyStraightTo(Vec2 target);
};

/// A point up to one world unit from `point` along each axis.
Vec2 Scattered(Vec2 point);
/// The layer above every popup on which things fly.
Node& FlightLayer();
/// Does nothing off the board.
void RefreshQueueButton();

}  // namespace tavora
