/*
 * Plays queued animations one after another, each taking over from LateUpdate once the current one
 * has run long enough.
 */
#include "engine/anim/skeleton.h"

namespace tavora {

void Skeleton::SetAnimation(std::string_view name, bool loop, float timeScale) {
  queue.clear();
  Play(name, loop, timeScale);
}

void Skeleton::AddAnimation(std::string name, bool loop, float delay) {
  queue.push_back({std::move(name), loop, delay});
  ResumeLateUpdate();
}

void Skeleton::SetSkin(std::string name) {
  skin = std::move(name);
  if (dress) dress(skin);
}

void Skeleton::LateUpdate() {
  Animator::LateUpdate();
  // The time keeps growing through a loop, so without a delay a looping animation gives way after
  // one round.
  if (queue.empty() || CurrentTime() < (queue.front().delay > 0 ? queue.front().delay : CurrentLength())) return;
  const Queued next = std::move(queue.front());
  queue.erase(queue.begin());
  Play(next.name, next.loop, 1);
}

}  // namespace tavora
