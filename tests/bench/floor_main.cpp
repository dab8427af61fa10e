// The floor's own start: a bare SDL program that opens the same kind of window as the game and draws the triangles of
// the game's first frame, kept in the file that it is given, if any. It says when that frame is drawn, then how much
// memory it took at its peak.
#include <cstdio>

#include "bench/floor.h"

int main(int argc, char** argv) {
  using namespace tavora;
  constexpr int kFrames = 120;
  const DrawList first = argc > 1 ? bench::ReadDrawList(argv[1]) : DrawList{};
  bench::Floor floor({540, 960}, SDL_WINDOWPOS_CENTERED);
  floor.Frame(first);
  std::printf("first_frame\n");
  std::fflush(stdout);
  for (int frame = 0; frame < kFrames; ++frame) floor.Frame(first);
  std::printf("peak_memory %ld\n", bench::PeakMemory());
  return 0;
}
