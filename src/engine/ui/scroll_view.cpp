#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace tavora {
namespace {

// Rates per second.
constexpr float kFriction = 3;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 18;

constexpr float kPullBeyondEnd = 0.35f;
constexpr float kUnitsPerNotch = 160;
constexpr float kRestingSpeed = 4;

// Items this far beyond the window, as a share of its length, are still drawn: parts of an item may reach past its
// rectangle, and an item coming into the window has taken up its animations before it shows.
constexpr float kSightMargin = 0.25f;

// Boxes that touch, or a box of no size on the other's edge, are not apart.
bool Apart(const Rect& a, const Rect& b) {
  return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

}  // namespace

void ScrollView::OnAdded() {
  GetNode().clipsChildren = true;
  CatchPointer(GetNode());
}

float ScrollView::Offset() const { return Along(content->anchoredPosition); }

// What scrolls into the window shows at once, so that it can be tapped in the same frame. A view that is off judges
// nothing, since it would not judge again.
void ScrollView::SetOffset(float offset) {
  MoveContentTo(offset);
  if (ActiveAndEnabled()) MarkItemsOutOfSight();
}

void ScrollView::MoveContentTo(float offset) {
  (vertical ? content->anchoredPosition.y : content->anchoredPosition.x) = vertical ? offset : -offset;
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = content->Size() - GetNode().Size();
  return std::max(vertical ? excess.y : excess.x, 0.0f);
}

float ScrollView::OffsetOf(const Node& node) const {
  const Rect box = (content->ToWorld().Inverse() * node.ToWorld()).Bounds(node.LocalRect());
  const Rect whole = content->LocalRect();
  return std::clamp(vertical ? whole.max.y - box.max.y : box.min.x - whole.min.x, 0.0f, MaxOffset());
}

// A strip inside a list leaves the list its own direction; on its own, a view takes any drag.
bool ScrollView::AcceptsDrag(Vec2 direction) const {
  if (!GetNode().Parent()->GetInParents<ScrollView>()) return true;
  return MaxOffset() > 0 && vertical == (std::abs(direction.y) > std::abs(direction.x));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  velocity = 0;
  dragStartOffset = lastOffset = Offset();
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float offset =
      dragStartOffset + Along(GetNode().ToScreen().Inverse().Turn(event.position - event.pressPosition));
  SetOffset(offset - Overshoot(offset) * (1 - kPullBeyondEnd));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging = false;
  onEndDrag();
}

void ScrollView::OnScroll(float notches) {
  velocity = 0;
  SetOffset(std::clamp(Offset() - notches * kUnitsPerNotch, 0.0f, MaxOffset()));
}

void ScrollView::LateUpdate() {
  Move();
  MarkItemsOutOfSight();
}

void ScrollView::OnDisable() {
  dragging = false;
  ShowAllItems();
}

void ScrollView::ShowAllItems() {
  if (!content) return;
  for (const auto& item : content->Children()) item->outOfSight = false;
}

// Measured in the window's own coordinates. A window shrunk to nothing, as a panel that grows in from nothing starts,
// hides nothing.
void ScrollView::MarkItemsOutOfSight() {
  const Affine windowToWorld = GetNode().ToWorld();
  if (!content || windowToWorld.Determinant() == 0) return ShowAllItems();
  const Rect window = GetNode().LocalRect();
  const float margin = kSightMargin * (vertical ? window.Size().y : window.Size().x);
  const Rect near{window.min - Vec2{margin}, window.max + Vec2{margin}};
  const Affine toWindow = windowToWorld.Inverse() * content->ToWorld();
  const Rect contentRect = content->LocalRect();
  for (const auto& item : content->Children()) {
    const Rect box = (toWindow * item->ToParent(contentRect)).Bounds(item->LocalRect(contentRect));
    // Only laying out places an item, so one that is off keeps no place to judge by, and shows as it comes on. One
    // not yet laid out has no size, and stands within reach until it has.
    item->outOfSight = item->ActiveSelf() && Apart(box, near);
  }
}

void ScrollView::Move() {
  const float seconds = Time().realDelta;
  if (!content || seconds <= 0 || content->Size() == Vec2{0}) return;
  if (dragging) {
    const float moved = Offset() - std::exchange(lastOffset, Offset());
    velocity = Lerp(velocity, moved / seconds, Clamp01(kVelocitySmoothing * seconds));
    return;
  }
  const float beyond = Overshoot(Offset());
  velocity *= std::exp(-(beyond != 0 ? 2 * kSpringBack : kFriction) * seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  const float pullBack = std::abs(beyond) < 0.5f ? beyond : beyond * Clamp01(kSpringBack * seconds);
  MoveContentTo(Offset() + velocity * seconds - pullBack);
}

}  // namespace tavora
