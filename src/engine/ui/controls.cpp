/*
 * Turns clicks, drags and typing into state that each control holds, and tells listeners of it.
 * Setters store the new value before they notify, so a handler that reads the control sees it.
 * Buttons and toggles update their looks in their setters, whereas sliders and text fields refresh
 * theirs every frame from what is stored.
 */
#include "engine/ui/controls.h"

#include "engine/core/strings.h"
#include "engine/ui/input.h"

namespace tavora {

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) == value) return;
  for (Image* image : GetNode().GetAllInChildren<Image>(true)) image->grey = !value;
}

void Button::Click() {
  if (!interactable || !IsInteractable(GetNode())) return;
  // Asked last, so that a button that is not interactable never uses up the guard's admission.
  if (auto* guard = GetNode().Get<IClickGuard>(); guard && !guard->AdmitClick()) return;
  onClick();
}

void Toggle::SetOn(bool value, bool notify) {
  // The looks are set even when the value stays the same; `OnEnable` relies on this to bring them
  // into step.
  if (onLook) onLook->SetActive(value);
  if (offLook) offLook->SetActive(!value);
  if (std::exchange(on, value) != value && notify) onValueChanged(value);
}

void Slider::SetValue(float newValue, bool notify) {
  // The inner maximum keeps the clamp's limits in order: with `maxValue` below `minValue`, the
  // value becomes `minValue`.
  newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
  if (std::exchange(value, newValue) != newValue && notify) onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = GetNode().ScreenRect();
  if (!track.Empty()) SetValue(Lerp(minValue, maxValue, Clamp01((event.position.x - track.min.x) / track.Size().x)));
}

void Slider::LateUpdate() {
  // An empty range counts as full, which also avoids dividing by zero.
  const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 1;
  if (fill) fill->fillAmount = share;
  if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void InputField::SetText(std::string newText) {
  // The exchange hands back the old text, and `text` holds the new one by the time the two are
  // compared.
  if (std::exchange(text, std::move(newText)) != text) onValueChanged(text);
}

void InputField::Update() {
  const auto& touch = Input().CurrentTouch();
  // A press on the field itself drops the focus too; `OnPointerClick` gives it back.
  if (touch && touch->phase == TouchPhase::Began) focused = false;
  if (focused) Edit();
  // The caret keeps its room while it blinks, so that the text stands still.
  const bool caretShown = focused && std::fmod(Time().realNow, 1.0) < 0.5;
  if (label) {
    label->SetText(text + "|");
    label->Characters().back().tint = caretShown ? kWhite : kClear;
  }
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

void InputField::Edit() {
  // Edited as code points, so that backspace removes a whole one and not a single byte of it, and
  // the limit counts them likewise.
  std::u32string characters = DecodeUtf8(text);
  for (const char32_t code : DecodeUtf8(Input().TypedText())) {
    if (code == InputSystem::kBackspace && !characters.empty()) characters.pop_back();
    if (code >= U' ') characters.push_back(code);
  }
  // Stored before submitting, so listeners hear of the last change before `onSubmit`.
  SetText(EncodeUtf8(characters.substr(0, characterLimit)));
  if (!Input().KeyPressed("Return")) return;
  focused = false;
  onSubmit(text);
}

}  // namespace tavora
