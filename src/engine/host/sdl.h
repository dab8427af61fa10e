// Ownership and error handling for SDL's objects. For the host's own source files only.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace tavora {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* Checked(T* object, const std::string& what) {
  if (!object) ThrowSdlError(what);
  return object;
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) ThrowSdlError("cannot start SDL");
  }
  ~Subsystem() { SDL_QuitSubSystem(flag); }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

 private:
  Uint32 flag;
};

}  // namespace tavora
