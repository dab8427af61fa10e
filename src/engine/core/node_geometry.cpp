/*
 * Derives a node's size, rectangle and transforms from its anchors and its parent, walking up the
 * parent chain again on each call.
 */
#include "engine/core/node.h"
#include "engine/core/view.h"

namespace tavora {

Vec2 Node::Size() const {
  if (anchorMin == anchorMax || !parent) return sizeDelta;
  return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

// With split anchors only the difference is added: under a parent 100 wide, anchors 0 to 1 and a
// sizeDelta of -20 give 80, so asking for 50 makes sizeDelta -50.
void Node::SetSize(Vec2 size) { sizeDelta = anchorMin == anchorMax ? size : sizeDelta + size - Size(); }

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentRect()) + anchoredPosition; }

void Node::SetLocalPosition(Vec2 position) { anchoredPosition = position - AnchorPoint(ParentRect()); }

void Node::SetPosition(Vec2 position) { SetLocalPosition(WorldToParent(position)); }

Vec2 Node::WorldToParent(Vec2 position) const { return parent ? parent->ToWorld().Inverse() * position : position; }

Rect Node::ScreenRect() const { return ToScreen().Bounds(LocalRect()); }

Affine Node::ToWorld() const {
  // Such a node is placed on the screen directly, not under its parent, so its world transform is
  // worked back from the screen one.
  if (screenScale > 0) return Screen().WorldToScreen().Inverse() * ToScreen();
  return parent ? parent->ToWorld() * ToParent(ParentRect()) : ToParent({});
}

Affine Node::ToScreen() const {
  if (screenScale > 0) return Affine::From(Screen().size * 0.5f, 0, Vec2{screenScale}) * ToParent({});
  return (parent ? parent->ToScreen() : Screen().WorldToScreen()) * ToParent(ParentRect());
}

}  // namespace tavora
