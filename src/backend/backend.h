// A small back-end for the service SDK, so that login and gift codes work with no server anywhere.
#pragma once

#include <mutex>

#include "backend/http_server.h"
#include "engine/core/date_time.h"
#include "engine/io/files.h"

namespace tavora::backend {

/// It needs no world. Put an `HttpServer` in front of it.
class Backend {
 public:
  static constexpr const char* kSeedFile = "backend.json";
  static constexpr const char* kStateFile = "backend_state.json";

  /// Throws for a seed that cannot be read. A damaged state file is set aside.
  Backend(const std::string& seedText, Path assetsFolder, const Path& dataFolder);
  ~Backend();

  /// Safe on any thread.
  Reply Handle(const Request& request, DateTime utcNow);

 private:
  struct Data;

  Reply Answer(const Request& request, DateTime utcNow);
  void LoadState();
  void SaveState();

  std::mutex mutex;
  std::unique_ptr<Data> data;
  Path assetsFolder;
  Path stateFile;
  /// The state as the file holds it.
  std::string savedText;
};

/// The seed among the assets. Throws when it is missing.
std::string ReadSeed(const Path& assetsFolder);

}  // namespace tavora::backend
