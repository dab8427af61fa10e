// The swipe pieces of the in-house tools: a zone that recognises swipes, its event, and a demonstration.
#pragma once

#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace tavora {
inline namespace Torvik {
inline namespace Tools {

enum class TkPossibleSwipeDirections { Up = 0, Down = 1, Left = 2, Right = 3 };

/// Lengths are in pixels, the angle in degrees counter-clockwise from the right.
struct TkSwipeEvent {
  TkPossibleSwipeDirections SwipeDirection;
  float SwipeAngle;
  float SwipeLength;
  Vec2 SwipeOrigin;
  Vec2 SwipeDestination;
};

using SwipeEvent = Event<const TkSwipeEvent&>;

struct TkEventListenerBase : virtual Tracked {};

template <class T>
struct TkEventListener : TkEventListenerBase {
  virtual void OnTkEvent(const T& event) = 0;
};

/// Passes an event to the listeners of its type. Nothing adds listeners yet.
struct TkEventManager {
  template <class T>
  static void TriggerEvent(const T& event) {
    WorldState<ListenerList<TkEventListener<T>>>().ForEach([&](auto& listener) { listener.OnTkEvent(event); });
  }
};

namespace TkMaths {
/// Degrees from 0 to 360 by which `vectorA` is turned counter-clockwise from `vectorB`.
float AngleBetween(Vec2 vectorA, Vec2 vectorB);
}  // namespace TkMaths

class TkSwipeZone : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerHoverHandler {
 public:
  float MinimalSwipeLength = 50;
  float MaximumPressLength = 10;
  /// Without it, a finger that slides into the zone and out again also counts.
  bool MouseMode = false;
  SwipeEvent ZoneSwiped;
  Event<> ZonePressed;

  virtual void Swipe();
  virtual void Press() { ZonePressed(); }
  virtual TkPossibleSwipeDirections AngleToSwipeDirection(float angle) const;
  void OnPointerDown(const PointerEvent& data) override;
  void OnPointerUp(const PointerEvent& data) override;
  void OnPointerEnter(const PointerEvent& data) override;
  void OnPointerExit(const PointerEvent& data) override;

 private:
  TkSwipeEvent gesture{};
  bool tracking = false;
};

/// Logs taps and swipes, and moves or turns `player` by them.
class TkEasyController : public Component {
 public:
  Ref<Node> player;

 private:
  void Update() override;
  void OnSwipe(Vec2 way);
  void Turn(float degrees);

  /// The first and the last position of the touch.
  Vec2 fp{0}, lp{0};
  float heading = 0;
};

}  // namespace Tools
}  // namespace Torvik
}  // namespace tavora
