// Buttons, toggles, sliders and text fields: their behaviour only. The kit gives them their looks.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace tavora {

/// Beside a button, may turn its clicks away: so a control that spends or grants answers one tap at a time.
class IClickGuard {
 public:
  /// True lets the click through.
  virtual bool AdmitClick() = 0;

 protected:
  ~IClickGuard() = default;
};

class Button : public Component, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnAdded() { CatchPointer(GetNode()); }
  bool Interactable() const { return interactable; }
  /// A button that is not interactable turns grey and ignores clicks.
  void SetInteractable(bool value);
  /// Acts as a tap would, and asks the node's `IClickGuard` first.
  void Click();
  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  bool interactable = true;
};

class Toggle : public Component, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  /// Shown while on, and while off.
  Ref<Node> onLook, offLook;

  void OnAdded() { CatchPointer(GetNode()); }
  bool IsOn() const { return on; }
  void SetOn(bool value, bool notify = true);
  void OnPointerClick(const PointerEvent&) override { SetOn(!on); }

 private:
  void OnEnable() override { SetOn(on, false); }

  bool on = false;
};

/// Horizontal; its node is the track.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<Node> handle;
  Event<float> onValueChanged;

  void OnAdded() { CatchPointer(GetNode()); }
  float Value() const { return value; }
  void SetValue(float newValue, bool notify = true);
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}

 private:
  void LateUpdate() override;

  float value = 0;
};

/// One line, edited at its end. It has the keyboard from a tap on it until a press elsewhere or Return.
class InputField : public Component, public IPointerClickHandler {
 public:
  Ref<Text> label;
  /// Shown while the field is empty.
  Ref<Node> placeholder;
  size_t characterLimit = 64;
  Event<const std::string&> onValueChanged, onSubmit;

  void OnAdded() { CatchPointer(GetNode()); }
  const std::string& GetText() const { return text; }
  void SetText(std::string newText);
  void Focus() { focused = true; }
  void OnPointerClick(const PointerEvent&) override { Focus(); }

 private:
  void Update() override;
  void Edit();

  std::string text;
  bool focused = false;
};

}  // namespace tavora
