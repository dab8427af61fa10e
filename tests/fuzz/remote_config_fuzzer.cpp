// The remote configuration as a launch finds it: the text that the last fetch stored, then every table that the game
// takes from it, parsed and checked, while the launch reads the record and opens the level's orders. A table that
// parses but makes no sense must cost a logged line and the local table, never the process.
#include "foundation/data/data_controller.h"
#include "fuzz_game.h"
#include "platform/remote_config.h"

using namespace tavora;

namespace {

constexpr const char* kStoredFile = "remote_config.json";
// Levels whose orders open from the tables: the first, one in the middle, the last, and one past it.
constexpr int kLevels[] = {2, 13, 42, 43};

/// The game's own store of remote values, made again for each input as a new launch makes it.
class Relaunched : public RemoteConfig {
 public:
  void Reload() { config.emplace(std::nullopt); }
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    config->CheckAndFixDependencies(std::move(done));
  }
  void Fetch(std::function<void(const TaskResult&)> done) override { config->Fetch(std::move(done)); }
  void Activate() override { config->Activate(); }
  std::string GetString(const std::string& key) const override { return config->GetString(key); }

 private:
  std::optional<StoredRemoteConfig> config;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  // The stored text is read only where a source is set; the source itself cannot be fetched, as when offline.
  static fuzz::FuzzGame fuzz(R"({"remoteConfig": "offline"})");
  static Relaunched& remote = fuzz.game.world.Provide<RemoteConfig, Relaunched>();
  fuzz.Relaunch([&] {
    fuzz.PutFile(kStoredFile, fuzz::Text(data, size));
    remote.Reload();
  });
  fuzz.RunUntilLoaded();
  for (const int level : kLevels) {
    Store().SetLevel(level);
    Store().ReCheckGameTask();
    (void)Store().CanLevelUp();
    (void)Store().GetTaskLevelProgress();
  }
  (void)Store().CheckVersion();
  fuzz.Run(1);
  return 0;
}
