// Gestures on the stage: which fingers count, pressing a thing, and tapping the ground.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer.h"

namespace tavora {

struct Finger {
  /// Screen points.
  Vec2 position{0};
  Vec2 delta{0};

  Vec2 WorldPosition() const { return Screen().ScreenToWorld(position); }
};

/// This frame's fingers, less those that came down on the interface.
class FingerFilter {
 public:
  int Count() const;
  /// How far they moved together, in screen points.
  Vec2 ScreenDelta() const;
  /// The last frame's spread over this frame's, so that spreading gives less than 1; 1 without a pinch.
  float PinchRatio() const;

  /// While any finger has been added by hand, those count in place of the real ones. The caller keeps them alive.
  void AddFinger(const Finger& finger);
  void RemoveFinger(const Finger& finger) { std::erase(manual, &finger); }
  void RemoveAllFingers() { manual.clear(); }

 private:
  std::vector<const Finger*> manual;
};

/// Reports presses on the graphics under its node. A finger that starts to pan counts as released.
class FingerSelectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Event<const Finger&> onSelected, onReleased;

  void OnPointerDown(const PointerEvent& event) override { onSelected({event.position}); }
  void OnPointerUp(const PointerEvent& event) override { onReleased({event.position}); }
};

/// Reports short, still presses on the stage that no button takes.
class FingerTap : public Component {
 public:
  Event<const Finger&> onTap;

 private:
  void Update() override;

  std::optional<double> pressTime;
  Vec2 pressPosition{0};
};

}  // namespace tavora
