// Draws the current world with SDL, into a window or, with no display, into a picture.
#pragma once

#include <vector>

#include "engine/host/sdl.h"
#include "engine/ui/display_list.h"
#include "engine/ui/painter.h"

namespace tavora {

/// Serves one world, whose pictures it caches.
class Renderer {
 public:
  explicit Renderer(SDL_Window* window);

  Vec2 OutputSize() const;
  void Draw();
  void Present();
  /// Draws at the size of the world's screen, and reads the pixels back.
  Bitmap Capture();
  /// The last frame's triangles.
  const DrawList& LastFrame() const { return painter.list; }

 private:
  SDL_Texture* Page(int index);
  void Submit(const Batch& batch);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::vector<Texture> pages;
  DisplayList display;
  Painter painter;
};

}  // namespace tavora
