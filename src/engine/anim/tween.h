// Values that change over time. A tween belongs to a node and ends with it; it goes on while the node is off.
//
//   tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/spline.h"
#include "engine/core/node.h"

namespace tavora {

struct TweenState;

/// A handle; dropping it does not stop the tween. Start values are read when the delay is over.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  /// `Ease::OutQuad` unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// Ignores the time scale.
  Tween& InRealTime();
  /// Plays `count` times, for ever when negative; with `yoyo` every second time runs backwards.
  Tween& SetLoops(int count, bool yoyo = false);
  Tween& OnComplete(Action action);
  /// Also ends with `owner`. Needed when a callback uses an object that the tweened node may outlive.
  Tween& OwnedBy(const Tracked& owner);
  /// Marks a motion that an idle screen plays by itself, again and again (a hint, a pulse), which does not bring a
  /// resting game back to full rate.
  Tween& Ambient();

  // On a sequence.
  /// Plays `step` after everything so far.
  Tween& Append(Tween step);
  /// Plays `step` together with the last appended one.
  Tween& Join(Tween step);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(Action action);

  /// Stops where it is, without its completion callback.
  void Kill();
  bool Running() const;

 private:
  Tween& Change(const std::function<void(TweenState&)>& change);

  std::weak_ptr<TweenState> state;
};

namespace tween {

/// Calls `apply` each frame with the eased progress.
Tween Progress(Node& owner, float seconds, std::function<void(float)> apply);
Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Moves a number that lives as long as `owner`, such as a field of one of its components.
Tween To(Node& owner, float& value, float target, float seconds);
Tween To(Node& owner, Vec2& value, Vec2 target, float seconds);
Tween To(Node& owner, Color& value, Color target, float seconds);

/// To a point in world units.
Tween Move(Node& node, Vec2 target, float seconds);
/// To a point in the parent's coordinates.
Tween LocalMove(Node& node, Vec2 target, float seconds);
Tween AnchoredMove(Node& node, Vec2 target, float seconds);
/// Along a path in world units.
Tween Follow(Node& node, const Spline& path, float seconds);
Tween Scale(Node& node, Vec2 target, float seconds);
Tween Scale(Node& node, float target, float seconds);
Tween Rotate(Node& node, float degrees, float seconds);
/// The opacity of the node and everything under it.
Tween Fade(Node& node, float alpha, float seconds);
/// Swings the scale by `amount` and back, `vibrations` times, dying down.
Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrations = 1);
/// An empty sequence. Append its steps in the frame that makes it.
Tween Sequence(Node& owner);

/// Kills every tween and sequence of the node.
void Kill(const Node& node);

/// How many tweens and sequences have started, so that a measurement can tell the frames in which one did.
std::uint64_t Started();
/// The same without the ambient ones: a change in it is something that the player should see at full rate.
std::uint64_t StartedInForeground();

}  // namespace tween
}  // namespace tavora
