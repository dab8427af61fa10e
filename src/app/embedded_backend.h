// The back-end inside the game's own process, on any free port of the loopback address.
#pragma once

#include "backend/backend.h"
#include "engine/core/world.h"

namespace tavora {

/// Its clock is the world's, so that a driven run gets the same answers every time.
class EmbeddedBackend : public System {
 public:
  EmbeddedBackend(const Path& assetsFolder, const Path& dataFolder)
      : backend(backend::ReadSeed(assetsFolder), assetsFolder, dataFolder),
        server([this](const backend::Request& request) { return backend.Handle(request, utcNow); }) {}

  std::string Url() const { return server.Url(); }
  void Poll() override { utcNow = DateTime::UtcNow(); }

 private:
  std::atomic<DateTime> utcNow = DateTime::UtcNow();
  backend::Backend backend;
  backend::HttpServer server;
};

}  // namespace tavora
