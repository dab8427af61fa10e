// Draws the current world with SDL, into a window or, with no display, into a picture.
#pragma once

#include <vector>

#include "engine/host/sdl.h"
#include "engine/ui/display_list.h"
#include "engine/ui/painter.h"

namespace tavora {

/// Serves one world, whose pictures it caches. The graphics driver is set up when first needed.
class Renderer {
 public:
  explicit Renderer(SDL_Window* window);

  /// Answers the size at which to draw: the window's, scaled down to `widest` pixels across unless that is 0.
  Vec2 FitOutput(int widest);
  void Draw() {
    Paint();
    Render();
  }
  /// Collects the world's triangles into batches.
  void Paint();
  /// The same after an update that took `updateSeconds`, which leaves that much less of the frame for rasterising.
  void PaintAfter(double updateSeconds);
  /// Hands the batches to the graphics driver.
  void Render();
  void Present();
  /// Whether the driver says that presenting waits for the display's beat.
  bool PromisesBeat();
  /// Returns once the frame is really drawn. Presenting does not wait with every driver, so timing needs this.
  void Finish();
  /// The calls that drew the last frame.
  int DrawCalls() const { return drawCalls; }
  /// The pictures and glyphs that the last frame copied to the pages: those shown for the first time.
  int PageUploads() const { return pageUploads; }
  /// Draws at the size of the world's screen, and reads the pixels back.
  Bitmap Capture();
  /// The last frame's triangles.
  const DrawList& LastFrame() const { return painter.list; }

 private:
  SDL_Renderer* Driver();
  /// In pixels, before the driver is set up too.
  glm::ivec2 OutputSize() const;
  Texture MakeTexture(int access, glm::ivec2 size);
  SDL_Texture* Page(int index);
  void Submit(const Batch& batch);

  SDL_Window* window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::vector<Texture> pages;
  /// What frames are drawn into while the window is wider than the limit.
  Texture reduced;
  glm::ivec2 reducedSize{0};
  int drawCalls = 0;
  int pageUploads = 0;
  DisplayList display;
  Painter painter;
};

}  // namespace tavora
