// The whole game for the fuzzers: no window, no back-end, a fixed clock and a data folder of this process's own.
// Making a world costs far more than reading one input, so a fuzzer keeps one and starts the game in it again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/game.h"

namespace tavora::fuzz {

inline std::string_view Text(const std::uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process's own under the temporary folder, made empty.
Path ScratchFolder(const std::string& name);
/// Leaves a file as an earlier run or a damaged disk might have left it.
void WriteBytes(const Path& file, std::string_view bytes);
/// Lets a world's listeners hear every line without printing it, unless TAVORA_FUZZ_LOG is set.
void Quieten(World& world);

class FuzzGame {
 public:
  /// `settings` are JSON members laid over the game's settings. Without a back-end, every request fails at once.
  explicit FuzzGame(std::optional<std::string> settings = std::nullopt,
                    std::optional<std::string> backendUrl = std::nullopt);

  /// Ends the long-lived services, empties the data folder and the preferences, runs `prepare`, and starts the
  /// services again as the title does, without running a frame.
  void Relaunch(const std::function<void()>& prepare = nullptr);
  /// Writes a file into the data folder, as an earlier run or a damaged disk might have left it, and removes the copies
  /// of it that earlier inputs left aside as damaged.
  void PutFile(const std::string& name, std::string_view bytes) const;
  /// Runs frames as the game's loop does, with requests left in flight.
  void Run(int frames);
  /// Runs frames, each once the requests in flight have been answered.
  void Settle(int frames);
  /// Runs frames until the launch has read the record and the tables, as far as `limit` frames. Time runs on even
  /// where a consent form waits for an answer.
  void RunUntilLoaded(int limit = 600);

  Game game;
};

}  // namespace tavora::fuzz
