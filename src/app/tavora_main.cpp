// The game, in a window.
#include <random>

#include "app/game.h"
#include "engine/host/device.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
  using namespace tavora;
  const Usage usage{"tavora", "Merge, serve, and bring three shabby restaurants back to life.", GameOptionList()};
  return RunProgram(usage, argc, argv, [](const CommandLine& line) {
    GameOptions options = ReadGameOptions(line, "Tavora");
    options.engine.windowed = true;
    // `GameOptions` starts with seed 0, which would give the world the same seed on every launch.
    // It must be set before the `Game` is built, since the constructor passes it on.
    options.seed = std::random_device()();
    RequireDisplay();
    Game game(options);
    game.Boot();
    RunInWindow(Device().productName, "window_icon");
  });
}
