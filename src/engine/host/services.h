// Gives a new world the engine's services.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/files.h"

namespace tavora {

struct EngineOptions {
  Path assets;
  Path data;
  /// JSON objects laid over "settings.json", in order.
  std::vector<std::string> settingsOverrides;
  /// With a window the device and the sound are real; without, they are virtual.
  bool windowed = false;
  /// The virtual device's locale variables (`kLocaleVariables`); a real one reads the process's.
  std::map<std::string, std::string> environment;
};

/// Throws, with one clear line, when the assets, the settings or the data folder cannot be used.
void ProvideEngineServices(const EngineOptions& options);

}  // namespace tavora
