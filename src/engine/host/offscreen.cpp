#include "engine/host/offscreen.h"

#include "engine/host/renderer.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tavora {
namespace {

// The graphics driver never frees some of what it allocates, and is unloaded before a suppression could name it.
#ifdef __SANITIZE_ADDRESS__
using DriverCall = __lsan::ScopedDisabler;
#else
struct DriverCall {};
#endif

}  // namespace

struct Offscreen::Parts {
  Subsystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window{
      Checked(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL), "cannot draw off screen")};
  Renderer renderer{window.get()};
};

Offscreen::Offscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The software renderer does not filter its triangles.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  [[maybe_unused]] const DriverCall call{};
  parts = std::make_unique<Parts>();
}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Capture() {
  [[maybe_unused]] const DriverCall call{};
  return parts->renderer.Capture();
}

const DrawList& Offscreen::LastFrame() const { return parts->renderer.LastFrame(); }

}  // namespace tavora
