// Components that make a sound when their object appears or is tapped.
#pragma once

#include "engine/ui/pointer.h"
#include "foundation/core/audio_controller.h"

namespace tavora {

class AutoPlaySound : public Component {
 public:
  explicit AutoPlaySound(AudioClip clip = "", int delay = 0) : Audio(std::move(clip)), delayMilisec(delay) {}

  AudioClip Audio;
  int delayMilisec;

 private:
  void OnEnable() override;
};

/// Shrinks a button a little while it is pressed, and clicks.
class ButtonClickAudio : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler {
 public:
  AudioClip btnClickAudio = "sfx_click";
  bool isNotScale = false;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Restore(); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnDisable() override { Restore(); }
  void Restore();

  Vec2 baseScale{1};
  bool pressed = false;
};

}  // namespace tavora
