/*
 * Turns the command line into `GameOptions` and builds a game from them. The world is a member, so
 * it exists before the constructor's body gives it services; the scenes are registered last, and
 * none is loaded until `Boot`. A program that wants another first scene loads it in place of
 * calling `Boot`.
 */
#include "app/game.h"

#include "app/outside_services.h"
#include "engine/host/device.h"
#include "foundation/data/data_controller.h"
#include "scenes/scenes.h"

namespace tavora {

Path AssetsFolder() { return Path(ProgramFolder()) / "assets"; }

std::vector<Option> GameOptionList() {
  return {{"--data", "DIR", "where the save lives (default: your data folder)"},
          {"--settings", "FILE", "JSON members that override assets/settings.json"},
          {"--backend", "URL", "use this back-end instead of the built-in one"}};
}

GameOptions ReadGameOptions(const CommandLine& line, const char* dataFolderName) {
  GameOptions options;
  options.engine.assets = AssetsFolder();
  options.engine.data = line.Value("--data") ? *line.Value("--data") : UserDataFolder(dataFolderName);
  if (const auto settings = line.FileContents("--settings")) options.engine.settingsOverrides.push_back(*settings);
  // Stays empty without the option, which leaves the choice of hosts to `ProvideOutsideServices`.
  options.backendUrl = line.Value("--backend");
  return options;
}

Game::Game(const GameOptions& options) : world(options.clock, options.seed) {
  ProvideEngineServices(options.engine);
  ReadSaveKey();  // A bad key stops the program here, with one line, and not behind the title.
  ProvideOutsideServices(options);
  RegisterScenes();
}

void Game::Boot() { Scenes().Load(kBootScene); }

}  // namespace tavora
