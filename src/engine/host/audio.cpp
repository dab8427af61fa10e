/*
 * Remembers which effects and music the game asked for and, where a sound device opens, plays them
 * through SDL_mixer. The base class records each request, turns a clip's name into a file path and
 * calls virtual hooks, which do nothing in the base and reach the mixer in the derived class. What
 * is recorded is thus the same with or without sound.
 */
#include "engine/host/audio.h"

#include <SDL_mixer.h>

#include <map>

#include "engine/core/world.h"
#include "engine/host/sdl.h"

namespace tavora {
namespace {

constexpr const char* kEffectExtension = ".wav";
constexpr const char* kMusicExtension = ".ogg";
constexpr size_t kRecentEffects = 64;

class SoundDevice : public AudioOutput {
 public:
  explicit SoundDevice(Path folder) : AudioOutput(std::move(folder)) {
    constexpr int kRate = 44100, kBufferSamples = 1024, kVoices = 24;
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) ThrowSdlError("cannot open the sound device");
    Mix_AllocateChannels(kVoices);
  }
  // Chunks and track are freed while the mixer is still open, as SDL_mixer requires; the
  // subsystem, being a member, ends after this body.
  ~SoundDevice() override {
    Mix_HaltChannel(-1);
    track.reset();
    chunks.clear();
    Mix_CloseAudio();
  }

  void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

 private:
  static int MixerVolume(float volume) { return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME); }

  void StartEffect(const Path& file, float volume) override {
    // A chunk is loaded on first use and kept until the device ends. A failed load leaves an empty
    // entry, so the next play tries again.
    auto& chunk = chunks[file];
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    if (!chunk) return LogWarning("Cannot read {}: {}", file.string(), SDL_GetError());
    // The volume belongs to the chunk, so copies of the clip that still sound change with it. With
    // all 24 channels busy, the new effect is dropped.
    Mix_VolumeChunk(chunk.get(), MixerVolume(volume));
    Mix_PlayChannel(-1, chunk.get(), 0);
  }
  void StartMusic(const Path& file, bool loop) override {
    track.reset(file.empty() ? nullptr : Mix_LoadMUS(file.c_str()));
    if (track) Mix_PlayMusic(track.get(), loop ? -1 : 1);
  }
  void ApplyMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

  Subsystem subsystem{SDL_INIT_AUDIO};
  std::map<Path, Owned<Mix_Chunk, Mix_FreeChunk>> chunks;
  Owned<Mix_Music, Mix_FreeMusic> track;
};

bool ClipExists(const Path& file) {
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) return true;
  LogWarning("There is no sound {}", file.stem().string());
  return false;
}

}  // namespace

void AudioOutput::PlayEffect(const std::string& clip, float volume) {
  if (recentEffects.size() == kRecentEffects) recentEffects.erase(recentEffects.begin());
  recentEffects.push_back(clip);
  const Path file = folder / (clip + kEffectExtension);
  if (ClipExists(file)) StartEffect(file, volume);
}

void AudioOutput::PlayMusic(const std::string& clip, bool loop) {
  music = clip;
  const Path file = folder / (clip + kMusicExtension);
  if (ClipExists(file)) StartMusic(file, loop);
}

void AudioOutput::StopMusic() {
  music.clear();
  StartMusic({}, false);
}

void AudioOutput::SetMusicVolume(float volume) {
  musicVolume = volume;
  ApplyMusicVolume(volume);
}

std::vector<std::string> AudioOutput::Effects() const {
  std::vector<std::string> names;
  std::error_code ignored;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (entry.path().extension() == kEffectExtension) names.push_back(entry.path().stem());
  std::ranges::sort(names);
  return names;
}

void ProvideSoundDevice(const Path& folder) {
  try {
    // The device is constructed before Provide stores anything, so a failure leaves the key free
    // for the silent output.
    World::Current().Provide<AudioOutput, SoundDevice>(folder);
  } catch (const std::runtime_error& error) {
    LogInfo("Playing without sound: {}", error.what());
    World::Current().Provide<AudioOutput>(folder);
  }
}

AudioOutput& Audio() { return Service<AudioOutput>(); }

}  // namespace tavora
