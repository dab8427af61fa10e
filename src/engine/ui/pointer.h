// Pointer events. Each goes to the first node, from the one that was hit upward, with a component that handles its
// kind.
#pragma once

#include "engine/core/node.h"
#include "engine/core/view.h"

namespace tavora {

struct PointerEvent {
  /// Screen points.
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// The node whose drag handler has the pointer, once a drag has begun.
  Ref<Node> dragged;

  Vec2 WorldPosition() const { return Screen().ScreenToWorld(position); }
};

struct IPointerDownHandler : virtual Tracked {
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the node that was pressed, wherever the pointer is by then.
struct IPointerUpHandler : virtual Tracked {
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and release on the same node, with no drag of another node between them.
struct IPointerClickHandler : virtual Tracked {
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// The pointer is a finger, so it hovers only while pressed. Every node above the one hit hears these too.
struct IPointerHoverHandler : virtual Tracked {
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IDragHandler : virtual Tracked {
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
  /// False leaves a drag that starts in this direction to a handler further up.
  virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
};

/// Something was dragged here and released. Comes before the dragged node's `OnEndDrag`.
struct IDropHandler : virtual Tracked {
  virtual void OnDrop(const PointerEvent& event) = 0;
};

struct IScrollHandler : virtual Tracked {
  /// Notches of the wheel, positive away from the user.
  virtual void OnScroll(float notches) = 0;
};

}  // namespace tavora
