// Plays one clip round and round, for as long as it is not paused.
#pragma once

#include "engine/anim/clip.h"

namespace tavora {

class Timeline : public Component {
 public:
  explicit Timeline(Clip clip) : clip(std::move(clip)) {}

  float Duration() const { return clip.Length(); }
  /// From the start.
  void Play();
  void Pause() { playing = false; }
  void Resume() { playing = true; }

 private:
  void LateUpdate() override;

  Clip clip;
  float time = 0;
  bool playing = false;
};

}  // namespace tavora
