#include "fuzz_game.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/io/storage.h"
#include "foundation/data/data_controller.h"
#include "scenes/startup/startup_scenes.h"

namespace tavora::fuzz {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Nothing listens there, so a request fails at once and none reaches a real service.
constexpr const char* kNoBackend = "http://127.0.0.1:9";
constexpr const char* kServicesScene = "Services";

GameOptions Options(std::optional<std::string> settings, std::optional<std::string> backendUrl) {
  GameOptions options;
  options.engine.assets = AssetsFolder();
  options.engine.data = ScratchFolder("data");
  if (settings) options.engine.settingsOverrides.push_back(std::move(*settings));
  options.clock = WallClock(*DateTime::From(2026, 3, 5, 10));
  options.backendUrl = backendUrl.value_or(kNoBackend);
  return options;
}

constexpr const char* kScratchPrefix = "tavora-fuzz-";

/// The scratch folders go with the process that made them.
void RemoveScratchFolders() {
  const std::string suffix = fmt::format("-{}", getpid());
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kScratchPrefix) && name.ends_with(suffix)) std::filesystem::remove_all(entry.path(), ignored);
  }
}

}  // namespace

// Printing every line would only slow the fuzzer down.
void Quieten(World& world) {
  if (!std::getenv("TAVORA_FUZZ_LOG"))
    world.log.printFrom = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
}

void WriteBytes(const Path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

Path ScratchFolder(const std::string& name) {
  static const bool removedAtExit = std::atexit(RemoveScratchFolders) == 0;
  if (!removedAtExit) throw std::runtime_error("cannot arrange to remove the scratch folders");
  const Path folder = std::filesystem::temp_directory_path() / fmt::format("{}{}-{}", kScratchPrefix, name, getpid());
  std::filesystem::create_directories(folder);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  return folder;
}

FuzzGame::FuzzGame(std::optional<std::string> settings, std::optional<std::string> backendUrl)
    : game(Options(std::move(settings), std::move(backendUrl))) {
  Quieten(game.world);
  Scenes().Register(kServicesScene, AddServices);
}

void FuzzGame::Relaunch(const std::function<void()>& prepare) {
  Scenes().Persistent().DestroyChildren();
  if (Node* services = Scenes().Loaded(kServicesScene)) services->Destroy();
  Run(1);
  DataFolder().Commit();
  ScratchFolder("data");
  Prefs().DeleteAll();
  if (prepare) prepare();
  Scenes().Load(kServicesScene);
}

// Every damaged copy is kept under a name of its own, which the next copy must step past: a fuzzer's thousands would
// slow each input down, so the copies that earlier inputs left go first.
void FuzzGame::PutFile(const std::string& name, std::string_view bytes) const {
  std::vector<Path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().Folder())) {
    const std::string other = entry.path().filename();
    if (other.starts_with(name) && other.ends_with(".damaged")) copies.push_back(entry.path());
  }
  for (const Path& copy : copies) std::filesystem::remove_all(copy);
  WriteBytes(DataFolder().Folder() / name, bytes);
}

void FuzzGame::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    game.world.Poll();
    game.world.Step(kFrameSeconds);
  }
}

void FuzzGame::Settle(int frames) {
  for (int i = 0; i < frames; ++i) {
    for (game.world.Poll(); game.world.Busy(); game.world.Poll())
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    game.world.Step(kFrameSeconds);
  }
}

void FuzzGame::RunUntilLoaded(int limit) {
  for (int i = 0; i < limit && !(DataController::TryInstance() && Store().IsLoaded()); ++i) Run(1);
  // The consent form holds the game's time until it is answered, and answering it opens the restaurant, which the
  // fuzzers stop short of.
  Time().scale = 1;
}

}  // namespace tavora::fuzz
