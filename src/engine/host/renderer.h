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

  /// Answers the size at which to draw: the window's, scaled down to `widest` pixels across unless that is 0.
  Vec2 FitOutput(int widest);
  void Draw();
  void Present();
  /// Draws at the size of the world's screen, and reads the pixels back.
  Bitmap Capture();
  /// The last frame's triangles.
  const DrawList& LastFrame() const { return painter.list; }

 private:
  Texture MakeTexture(int access, glm::ivec2 size) const;
  SDL_Texture* Page(int index);
  void Submit(const Batch& batch);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::vector<Texture> pages;
  /// What frames are drawn into while the window is wider than the limit.
  Texture reduced;
  glm::ivec2 reducedSize{0};
  DisplayList display;
  Painter painter;
};

}  // namespace tavora
