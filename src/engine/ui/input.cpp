/*
 * Turns queued raw input into the frame's touch, keys and pinch, and into callbacks on the nodes
 * under the finger. BeforeUpdate feeds the queue through Handle; Press, MoveTo and Release then
 * hit-test and climb from the node they hit to the nearest ancestor with a fitting handler. They
 * share one pointer event and the pressed node, so a gesture has to run from Press through any
 * moves to Release.
 */
#include "engine/ui/input.h"

namespace tavora {
namespace {

// In canvas units.
constexpr float kDragThreshold = 16;
constexpr double kDoubleTapSeconds = 0.3;
constexpr float kPinchPerNotch = 1.1f;

template <class Handler>
Handler* LiveHandler(const std::unique_ptr<Component>& component) {
  return component->ActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
}

template <class... Handlers>
Node* FindHandling(Node* node) {
  // One test is enough for the climb, because IsInteractable already covers every ancestor.
  if (node && !IsInteractable(*node)) return nullptr;
  for (; node; node = node->Parent())
    for (const auto& component : node->Components())
      if ((LiveHandler<Handlers>(component) || ...)) return node;
  return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*callback)(Parameter), const Argument& argument) {
  // Goes by index and reads the size again each time, because a callback may add components to the
  // node. A null node gets nothing.
  for (size_t i = 0; node && i < node->Components().size(); ++i)
    if (Handler* handler = LiveHandler<Handler>(node->Components()[i]))
      Guarded(typeid(*handler).name(), [&] { (handler->*callback)(argument); });
}

bool IsOnScreenCanvas(const Node* node) { return node && (node->screenScale > 0 || IsOnScreenCanvas(node->Parent())); }

}  // namespace

bool IsInteractable(const Node& node) {
  return node.interactable && (!node.Parent() || IsInteractable(*node.Parent()));
}

InputSystem& Input() { return Service<InputSystem>(); }

void InputSystem::BeforeUpdate() {
  keys = std::exchange(queuedKeys, {});
  typedText = std::exchange(queuedText, {});
  pinch.reset();
  // An Ended touch lives until the next frame begins, so that it can be polled for one whole
  // frame.
  if (!Held()) touch.reset();
  if (touch) *touch = {TouchPhase::Stationary, touch->position, Vec2{0}, tapCount, touch->startedOverInterface};
  // A press and a release never share a frame, so that whoever polls the touch sees both.
  size_t handled = 0;
  // With Down, Move, Up, Down queued, the first frame takes Down, the second Move and Up, the
  // third the last Down.
  while (handled < queue.size()) {
    const Raw raw = queue[handled++];
    Handle(raw);
    if (raw.kind == Raw::Down || raw.kind == Raw::Up) break;
  }
  queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(handled));
}

void InputSystem::Suspend() {
  queue.clear();
  Release(true);
}

void InputSystem::Handle(const Raw& raw) {
  switch (raw.kind) {
    case Raw::Down:
      return Press(raw.point);
    case Raw::Move:
      return MoveTo(raw.point);
    case Raw::Up:
      return Release(false);
    case Raw::Wheel:
      return Scroll(raw.point, raw.amount);
    case Raw::Pinch:
      pinch = pinch.value_or(1) * raw.amount;
  }
}

void InputSystem::Press(Vec2 point) {
  // A press that arrives while another is held cancels the old one, which gets its up and end-drag
  // callbacks but no click or drop.
  Release(true);
  Node* hit = HitTest(point);
  // Presses at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, since the last gap of 0.4 is too long.
  // The exchange stores this press's time while yielding the previous one.
  tapCount = Time().realNow - std::exchange(lastPressTime, Time().realNow) < kDoubleTapSeconds ? tapCount + 1 : 1;
  touch = {TouchPhase::Began, point, Vec2{0}, tapCount, IsOnScreenCanvas(hit)};
  event = {point, Vec2{0}, point, nullptr};
  movedAway = false;
  firstHit = hit;
  pressed = FindHandling<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
  Hover(hit);
  Send(pressed.Get(), &IPointerDownHandler::OnPointerDown, event);
}

void InputSystem::MoveTo(Vec2 point) {
  if (!Held() || point == event.position) return;
  // The event carries this step alone, while the touch sums the frame: moves of 4 and then 6 leave
  // an event delta of 6 and a touch delta of 10.
  event.delta = point - std::exchange(event.position, point);
  touch->phase = TouchPhase::Moved;
  touch->position = point;
  touch->delta += event.delta;
  if (!movedAway && glm::distance(point, event.pressPosition) >= kDragThreshold * Screen().ReferenceScale())
    BeginDrag();
  Send(event.dragged.Get(), &IDragHandler::OnDrag, event);
  Hover(HitTest(point));
}

void InputSystem::BeginDrag() {
  movedAway = true;
  Node* node = FindHandling<IDragHandler>(firstHit.Get());
  // A handler that declines the movement since the press passes the drag on to the next one above
  // it.
  while (node && !node->Get<IDragHandler>()->AcceptsDrag(event.position - event.pressPosition))
    node = FindHandling<IDragHandler>(node->Parent());
  // On the stage a moving finger pans the camera, which is no tap on what it started on.
  const bool losesPress = node ? node != pressed.Get() : !touch->startedOverInterface;
  // Clearing `pressed` here keeps Release from sending a second up, or a click, for a press that
  // became a drag.
  if (losesPress) Send(std::exchange(pressed, nullptr).Get(), &IPointerUpHandler::OnPointerUp, event);
  event.dragged = node;
  Send(node, &IDragHandler::OnBeginDrag, event);
}

void InputSystem::Release(bool cancelled) {
  if (!Held()) return;
  touch->phase = TouchPhase::Ended;
  event.delta = Vec2{0};
  Node* hit = cancelled ? nullptr : HitTest(event.position);
  Send(pressed.Get(), &IPointerUpHandler::OnPointerUp, event);
  Node* clicked = FindHandling<IPointerClickHandler>(hit);
  // Compares click handlers, not the nodes hit, so pressing one child of a button and releasing
  // over another still clicks. A click takes precedence over a drop.
  if (clicked && pressed && clicked == FindHandling<IPointerClickHandler>(pressed.Get()))
    Send(clicked, &IPointerClickHandler::OnPointerClick, event);
  else if (event.dragged)
    Send(FindHandling<IDropHandler>(hit), &IDropHandler::OnDrop, event);
  // Comes after the drop, and `dragged` is cleared only afterwards, so both callbacks can still
  // read it from the event.
  Send(event.dragged.Get(), &IDragHandler::OnEndDrag, event);
  event.dragged = nullptr;
  pressed = nullptr;
  Hover(nullptr);
}

void InputSystem::Scroll(Vec2 point, float notches) {
  Node* hit = HitTest(point);
  if (Node* list = FindHandling<IScrollHandler>(hit)) return Send(list, &IScrollHandler::OnScroll, notches);
  // Two notches give a factor of 1.21, and one notch back about 0.91.
  if (!IsOnScreenCanvas(hit)) pinch = pinch.value_or(1) * std::pow(kPinchPerNotch, notches);
}

// Compares the old chain of hovered nodes with the new one. Moving between two siblings exits the
// first and enters the second, while their shared ancestors hear nothing.
void InputSystem::Hover(Node* hit) {
  if (hit && !IsInteractable(*hit)) hit = nullptr;
  const std::vector<Ref<Node>> before = std::exchange(hovered, {});
  for (Node* node = hit; node; node = node->Parent()) hovered.push_back(node);
  for (const Ref<Node>& node : before)
    if (std::ranges::find(hovered, node) == hovered.end())
      Send(node.Get(), &IPointerHoverHandler::OnPointerExit, event);
  for (const Ref<Node>& node : hovered)
    if (std::ranges::find(before, node) == before.end()) Send(node.Get(), &IPointerHoverHandler::OnPointerEnter, event);
}

}  // namespace tavora
