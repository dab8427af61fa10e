// The floor that the game's frames are measured against: a bare SDL loop, with nothing of the game between it and the
// graphics driver.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/painter.h"

namespace tavora::bench {

class Floor {
 public:
  /// Opens a window of `size` pixels at `x`, with the same renderer as the game's.
  Floor(glm::ivec2 size, int x);
  ~Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  /// Clears, draws `list` batch by batch as the game does, presents, and reads a pixel back, since presenting does
  /// not wait for the drawing.
  void Frame(const DrawList& list);

 private:
  SDL_Texture* Page(int index);

  glm::ivec2 size;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> pages;
};

/// Keeps a frame's triangles for the floor's own start, which draws the game's first frame.
void WriteDrawList(const DrawList& list, const std::string& file);
/// An empty list when the file cannot be read.
DrawList ReadDrawList(const std::string& file);

/// The peak resident memory of this process so far, in bytes.
long PeakMemory();
/// The resident memory of this process now, in bytes.
long CurrentMemory();

}  // namespace tavora::bench
