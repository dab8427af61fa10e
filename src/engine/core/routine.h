// Work spread over frames, written as a coroutine.
//
// g++ 12 miscompiles temporaries inside a co_await expression, so only the plain waits below may be awaited as
// temporaries; a nested routine must be a named variable. Keep co_await a statement of its own, take parameters by
// value, and never make a capturing lambda the coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tavora {

struct Wait {
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame };
  Kind kind;
  double seconds;
};

inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame, 0}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

/// Does nothing until it is started on a component or the world, or awaited by a routine that was.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait = NextFrame();
    Routine* nested = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine& routine) {
      nested = &routine;
      return {};
    }
    void await_transform(Routine&&) = delete;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// Runs to the next plain wait and answers it, or null at the end. An exception, also one of a nested routine,
  /// ends the routine and is thrown from here.
  const Wait* Resume();

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

}  // namespace tavora
