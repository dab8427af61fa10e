// How a tutorial's hook presses the real control under the dimming.
#pragma once

#include <functional>

#include "engine/core/scene_manager.h"

namespace tavora {

/// Calls a member of the first `T` in the scenes; without one, nothing happens.
template <class T, class... Parameters, class... Args>
void ForwardTo(void (T::*method)(Parameters...), Args&&... args) {
  if (T* target = FindInScenes<T>()) std::invoke(method, *target, std::forward<Args>(args)...);
}

}  // namespace tavora
