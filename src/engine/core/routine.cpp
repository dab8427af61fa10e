/*
 * Drives a coroutine, innermost nested routine first, to its next plain wait.
 */
#include "engine/core/routine.h"

namespace tavora {

const Wait* Routine::Resume() {
  if (!handle) return nullptr;
  promise_type& promise = handle.promise();
  while (!handle.done()) {
    if (promise.nested) {
      if (const Wait* wait = promise.nested->Resume()) return wait;
      promise.nested = nullptr;
    }
    handle.resume();
    // Checked before done(), or a routine that threw would look like one that ended normally.
    if (promise.error) std::rethrow_exception(promise.error);
    if (!handle.done() && !promise.nested) return &promise.wait;
  }
  return nullptr;
}

}  // namespace tavora
