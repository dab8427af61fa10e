// The finger and the keyboard. The host or the driver queues raw input; each frame turns it into pointer events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/display_list.h"
#include "engine/ui/pointer.h"

namespace tavora {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  /// Screen points.
  Vec2 position{0};
  Vec2 delta{0};
  /// 2 for the second press of a double tap.
  int tapCount = 1;
  /// It came down on something that is fixed to the screen, as opposed to the stage or nothing.
  bool startedOverInterface = false;
};

class InputSystem : public System {
 public:
  // Raw input, in screen points.
  void PointerDown(Vec2 point) { queue.push_back({Raw::Down, point}); }
  void PointerMove(Vec2 point) { queue.push_back({Raw::Move, point}); }
  void PointerUp() { queue.push_back({Raw::Up}); }
  /// Scrolls the list under the point; over the stage it pinches.
  void Wheel(Vec2 point, float notches) { queue.push_back({Raw::Wheel, point, notches}); }
  /// Two fingers spread by this factor for one frame.
  void PinchBy(float factor) { queue.push_back({Raw::Pinch, Vec2{0}, factor}); }
  static constexpr char kBackspace = '\b';

  /// Backspace also goes into the typed text, in its place, so that a quick typist loses no key within a frame.
  void PressKey(std::string name) {
    if (name == "Backspace") queuedText += kBackspace;
    queuedKeys.push_back(std::move(name));
  }
  void Type(const std::string& text) { queuedText += text; }

  // This frame.
  /// From the frame of the press to that of the release.
  const std::optional<Touch>& CurrentTouch() const { return touch; }
  /// The ratio of two fingers' spread to the last frame's, while there are two.
  std::optional<float> Pinch() const { return multiTouchEnabled ? pinch : std::nullopt; }
  /// By names such as "A", "Space", "Return", "Backspace" and "Escape".
  bool KeyPressed(std::string_view name) const { return std::ranges::find(keys, name) != keys.end(); }
  /// What was typed this frame, with kBackspace where that key was pressed.
  const std::string& TypedText() const { return typedText; }
  Node* HitTest(Vec2 point) { return display.HitTest(point); }

  bool multiTouchEnabled = true;

 private:
  struct Raw {
    enum Kind { Down, Move, Up, Wheel, Pinch } kind;
    Vec2 point{0};
    float amount = 0;
  };
  void BeforeUpdate() override;
  void Suspend() override;
  void Handle(const Raw& raw);
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void BeginDrag();
  void Release(bool cancelled);
  void Scroll(Vec2 point, float notches);
  void Hover(Node* hit);
  bool Held() const { return touch && touch->phase != TouchPhase::Ended; }

  std::vector<Raw> queue;
  std::vector<std::string> queuedKeys, keys;
  std::string queuedText, typedText;
  std::optional<Touch> touch;
  std::optional<float> pinch;

  DisplayList display;
  PointerEvent event;
  Ref<Node> firstHit, pressed;
  std::vector<Ref<Node>> hovered;
  bool movedAway = false;
  double lastPressTime = -1;
  int tapCount = 0;
};

InputSystem& Input();

/// Whether the node and all above it take input.
bool IsInteractable(const Node& node);

}  // namespace tavora
