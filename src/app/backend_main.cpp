// The back-end, by itself.
#include <csignal>

#include "app/game.h"
#include "backend/backend.h"
#include "engine/core/strings.h"
#include "engine/host/device.h"

namespace tavora {
namespace {

// Blocked before any thread starts, so that they all inherit the mask and only `sigwait` hears these.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// The order of the locals sets the order of stopping, since they are destroyed in reverse: first
// the server, whose threads call into `backend`, then the back-end, and the folder lock last.
void Serve(const CommandLine& line) {
  // Without the option the text is "0", which `HttpServer` takes as any free port.
  const auto port = ParseNumber<std::uint16_t>(line.Value("--port").value_or("0"));
  if (!port) throw std::runtime_error("--port needs a number from 0 to 65535");
  const Path data = line.Value("--data") ? *line.Value("--data") : UserDataFolder("Tavora-backend");
  const FolderLock lock(data);
  const sigset_t stopSignals = BlockStopSignals();

  // A file given with --answers replaces only the seed; creatives still come from the assets
  // folder.
  const auto seed = line.FileContents("--answers");
  backend::Backend backend(seed ? *seed : backend::ReadSeed(AssetsFolder()), AssetsFolder(), data);
  const backend::HttpServer server(
      [&](const backend::Request& request) { return backend.Handle(request, WallClock().Utc()); }, *port);
  fmt::print("listening on {}\n", server.Url());
  // Output to a pipe is buffered in blocks, so without the flush a program that waits for the
  // address would get nothing while `sigwait` sleeps.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
}

}  // namespace
}  // namespace tavora

int main(int argc, char** argv) {
  const tavora::Usage usage{"tavora-backend",
                            "The game's back-end, on the loopback address. Ctrl-C stops it.",
                            {{"--port", "N", "the port (default: any free one)"},
                             {"--data", "DIR", "where its state lives (default: your data folder)"},
                             {"--answers", "FILE", "use this instead of assets/backend.json"}}};
  return tavora::RunProgram(usage, argc, argv, tavora::Serve);
}
