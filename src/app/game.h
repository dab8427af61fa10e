// Puts the game together: a world, the engine's services, the outside services and the scenes.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "engine/core/world.h"
#include "engine/host/services.h"

namespace tavora {

struct GameOptions {
  EngineOptions engine;
  WallClock clock;
  std::uint64_t seed = 0;
  /// Stands for all eight hosts of the back-end.
  std::optional<std::string> backendUrl;
  /// A JSON object from key to text, active as the remote configuration from the first frame.
  std::optional<std::string> remoteConfig;
};

Path AssetsFolder();
/// --data, --settings and --backend, which every program that runs the game takes.
std::vector<Option> GameOptionList();
GameOptions ReadGameOptions(const CommandLine& line, const char* dataFolderName);

class Game {
 public:
  /// Leaves the world ready but empty.
  explicit Game(const GameOptions& options);
  /// Opens the first scene.
  void Boot();

  World world;
};

}  // namespace tavora
