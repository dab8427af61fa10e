#include "foundation/core/audio_components.h"

namespace tavora {
namespace {

constexpr float kPressShrink = 0.1f;

void Play(const AudioClip& clip) {
  if (auto* audio = AudioController::TryInstance()) audio->PlaySfx(clip);
}

Routine PlayAfter(AudioClip clip, int milliseconds) {
  co_await RealSeconds(milliseconds / 1000.0);
  Play(clip);
}

}  // namespace

void AutoPlaySound::OnEnable() { World::Current().RunAsync(PlayAfter(Audio, delayMilisec)); }

// The scale is read at the press, not at the start, when the button may still be growing into view.
void ButtonClickAudio::OnPointerDown(const PointerEvent&) {
  if (isNotScale || std::exchange(pressed, true)) return;
  baseScale = GetNode().scale;
  GetNode().scale = baseScale - kPressShrink;
}

void ButtonClickAudio::Restore() {
  if (std::exchange(pressed, false)) GetNode().scale = baseScale;
}

void ButtonClickAudio::OnPointerClick(const PointerEvent&) { Play(btnClickAudio); }

}  // namespace tavora
