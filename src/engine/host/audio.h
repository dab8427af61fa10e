// Sound output. A clip's name is the stem of a file under "sounds/".
#pragma once

#include <string>
#include <vector>

#include "engine/io/files.h"

namespace tavora {

/// Silent by itself; `ProvideSoundDevice` gives one that is heard.
class AudioOutput {
 public:
  explicit AudioOutput(Path folder) : folder(std::move(folder)) {}
  virtual ~AudioOutput() = default;

  /// Plays once, over whatever else is playing. A missing clip is a warning.
  void PlayEffect(const std::string& clip, float volume);
  void PlayMusic(const std::string& clip, bool loop);
  void StopMusic();
  void SetMusicVolume(float volume);
  /// While the application is paused.
  virtual void SetPaused(bool /*paused*/) {}

  /// Empty while none plays.
  const std::string& Music() const { return music; }
  float MusicVolume() const { return musicVolume; }
  /// The latest effects, oldest first.
  const std::vector<std::string>& RecentEffects() const { return recentEffects; }
  /// The names of all effects that the game ships.
  std::vector<std::string> Effects() const;

 protected:
  virtual void StartEffect(const Path& /*file*/, float /*volume*/) {}
  /// An empty path stops the music.
  virtual void StartMusic(const Path& /*file*/, bool /*loop*/) {}
  virtual void ApplyMusicVolume(float /*volume*/) {}

 private:
  Path folder;
  std::string music;
  float musicVolume = 1;
  std::vector<std::string> recentEffects;
};

/// Provides the world's output: the sound device, or silence when there is none.
void ProvideSoundDevice(const Path& folder);

AudioOutput& Audio();

}  // namespace tavora
