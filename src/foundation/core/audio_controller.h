// Plays the music and the sound effects under the player's two switches.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/singleton.h"

namespace tavora {

/// The name of a sound under assets/sounds; empty for none.
using AudioClip = std::string;

class AudioController : public Component, public HasInstance<AudioController> {
 public:
  AudioClip musicClip = "music";
  /// The music's volume when it is on.
  float originVol = 0.4f;
  /// The clips that can be played by name.
  std::vector<AudioClip> soundGameplays;

  bool Music() const;
  /// Fades the music in or out.
  void SetMusic(bool on);
  bool SFX() const;
  void SetSFX(bool on);

  void PlaySfx(const AudioClip& clip);
  void PlayMusic(const AudioClip& clip, bool isLoop);
  void PlaySoundGamePlay(const std::string& soundName);

 private:
  void Start() override;
  Tween FadeMusicTo(float volume);

  bool isSfxMute = false;
  bool isMusicMute = false;
  bool loopsMusic = true;
  Tween fade;
};

/// Short for `PlaySoundGamePlay` on the instance; silent before there is one.
void PlaySound(const std::string& soundName);

}  // namespace tavora
