// The floor's own start: a bare SDL program that opens the same kind of window as the game and draws a frame. It says
// when that frame is drawn, then how much memory it took at its peak.
#include <cstdio>

#include "bench/floor.h"

int main() {
  using namespace tavora;
  constexpr int kFrames = 120;
  bench::Floor floor({540, 960}, SDL_WINDOWPOS_CENTERED);
  const DrawList nothing;
  floor.Frame(nothing);
  std::printf("first_frame\n");
  std::fflush(stdout);
  for (int frame = 0; frame < kFrames; ++frame) floor.Frame(nothing);
  std::printf("peak_memory %ld\n", bench::PeakMemory());
  return 0;
}
