// A window onto longer content, moved by drag or wheel, with inertia and springy ends.
#pragma once

#include "engine/ui/pointer.h"

namespace tavora {

/// The content hangs from the window's top edge, or from its left edge. Its anchored position is therefore the
/// offset: y grows as a list is scrolled down, x falls as a strip is scrolled to the right. The content's items that
/// lie well beyond the window are marked out of sight, so that a long list costs the frame only what shows of it.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
 public:
  enum class Axis { Horizontal, Vertical };
  explicit ScrollView(Axis axis) : vertical(axis == Axis::Vertical) {}
  void OnAdded();

  Ref<Node> content;
  Event<> onBeginDrag, onEndDrag;

  /// From 0 at the start to `MaxOffset()` at the end.
  float Offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  /// The offset that brings a node of the content to the window's start, as far as the ends allow.
  float OffsetOf(const Node& node) const;
  void StopMovement() { velocity = 0; }

  bool AcceptsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(float notches) override;

 private:
  void LateUpdate() override;
  void OnDisable() override;
  void Move();
  void MoveContentTo(float offset);
  void MarkItemsOutOfSight();
  void ShowAllItems();
  float Along(Vec2 vector) const { return vertical ? vector.y : -vector.x; }
  float Overshoot(float offset) const { return offset - std::clamp(offset, 0.0f, MaxOffset()); }

  bool vertical;
  bool dragging = false;
  float dragStartOffset = 0;
  float lastOffset = 0;
  float velocity = 0;
};

}  // namespace tavora
