// The service SDK's samples, in a window. They have a data folder of their own, since one deletes every preference.
#include <fmt/ranges.h>

#include "app/game.h"
#include "engine/host/window.h"
#include "scenes/samples/sample_scenes.h"

int main(int argc, char** argv) {
  using namespace tavora;
  const std::vector<std::string> scenes = SampleSceneNames();
  const std::string summary =
      fmt::format("The service SDK's samples. SCENE is one of:\n  {}", fmt::join(scenes, "\n  "));
  const Usage usage{"tavora-samples", summary.c_str(), GameOptionList(), "SCENE"};
  return RunProgram(usage, argc, argv, [&](const CommandLine& line) {
    const std::string scene = line.Argument().value_or(vek::kMainSampleScene);
    if (!std::ranges::count(scenes, scene)) throw std::runtime_error("unknown scene " + scene + " (try --help)");
    GameOptions options = ReadGameOptions(line, "Tavora-samples");
    options.engine.windowed = true;
    RequireDisplay();
    Game game(options);
    RegisterSampleScenes();
    Scenes().Load(scene);
    RunInWindow("Tavora SDK samples", "window_icon");
  });
}
