/*
 * Applies its clip on each frame while playing, wrapping the time at the clip's length.
 */
#include "engine/anim/timeline.h"

#include "engine/core/time.h"

namespace tavora {

void Timeline::Play() {
  time = 0;
  Resume();
}

void Timeline::LateUpdate() {
  if (!playing || Duration() <= 0) return;
  time = std::fmod(time + Time().delta, Duration());
  clip.Apply(time);
}

}  // namespace tavora
