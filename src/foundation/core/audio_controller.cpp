/*
 * Plays music and effects under two switches that are stored in the preferences and mirrored in
 * the mute flags, which playback checks. Switching the music on or off goes through `FadeMusicTo`,
 * which keeps a single fade alive.
 */
#include "foundation/core/audio_controller.h"

#include "engine/host/audio.h"
#include "engine/io/preferences.h"

namespace tavora {
namespace {

constexpr const char* kMusicKey = "music_audio";
constexpr const char* kSfxKey = "sfx_audio";
constexpr float kClipVolume = 0.5f;
constexpr float kFadeSeconds = 1;

}  // namespace

void AudioController::Start() {
  // A later copy leaves here, before it can touch the volume or restart the music.
  if (TryInstance()) return;
  BecomeInstance();
  GetNode().KeepAcrossScenes();
  isMusicMute = !Music();
  isSfxMute = !SFX();
  // Starting muted at 0 lets a later `SetMusic(true)` fade up from silence.
  Audio().SetMusicVolume(isMusicMute ? 0 : originVol);
  if (!isMusicMute) Audio().PlayMusic(musicClip, loopsMusic);
}

bool AudioController::Music() const { return Prefs().GetInt(kMusicKey, 1) == 1; }

void AudioController::SetMusic(bool on) {
  Prefs().SetInt(kMusicKey, on ? 1 : 0);
  isMusicMute = !on;
  if (on) {
    Audio().PlayMusic(musicClip, loopsMusic);
    FadeMusicTo(originVol).SetEase(Ease::InQuad);
  } else {
    // The music stops only when the fade completes, so it is not cut off while still audible.
    FadeMusicTo(0).OnComplete([] { Audio().StopMusic(); });
  }
}

Tween AudioController::FadeMusicTo(float volume) {
  // Two live fades would both write the volume. The new one starts from the current level, so a
  // switch halfway causes no jump.
  fade.Kill();
  const auto apply = [](float value) { Audio().SetMusicVolume(value); };
  return fade = tween::Value(GetNode(), Audio().MusicVolume(), volume, kFadeSeconds, apply).InRealTime();
}

bool AudioController::SFX() const { return Prefs().GetInt(kSfxKey, 1) == 1; }

void AudioController::SetSFX(bool on) {
  Prefs().SetInt(kSfxKey, on ? 1 : 0);
  isSfxMute = !on;
}

void AudioController::PlaySfx(const AudioClip& clip) {
  if (!isSfxMute && !clip.empty()) Audio().PlayEffect(clip, kClipVolume);
}

void AudioController::PlayMusic(const AudioClip& clip, bool isLoop) {
  if (clip == musicClip) return;
  // Kept even while muted, so that `SetMusic` can start this clip later.
  musicClip = clip;
  loopsMusic = isLoop;
  Audio().SetMusicVolume(kClipVolume);
  if (!isMusicMute) Audio().PlayMusic(clip, isLoop);
}

void AudioController::PlaySoundGamePlay(const std::string& soundName) {
  // A name that is not in the list plays nothing.
  for (const AudioClip& clip : soundGameplays)
    if (clip == soundName) PlaySfx(clip);
}

void PlaySound(const std::string& soundName) {
  if (auto* audio = AudioController::TryInstance()) audio->PlaySoundGamePlay(soundName);
}

}  // namespace tavora
