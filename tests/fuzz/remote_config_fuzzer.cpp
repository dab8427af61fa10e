// The reader of the remote configuration: the text that the last fetch stored, then each table in it, parsed and
// checked against the tables that it names, as a launch takes them. A table that parses but makes no sense must cost a
// logged line and the local table, never the process. The launch around the reader is the play tests' ground; here
// each input costs the reader alone.
#include "foundation/data/data_controller.h"
#include "foundation/data/game_tables.h"
#include "foundation/data/tables.h"
#include "fuzz_game.h"
#include "platform/remote_config.h"

// The records of every table, for the declarations to parse into.
#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "economy/ads/ads_settings.h"
#include "economy/pass/event_pass_data_controller.h"
#include "economy/store/iap_pack_helper.h"
#include "progression/decoration/decoration_state.h"
#include "progression/orders/daily_missions_controller.h"

using namespace tavora;

namespace {

constexpr const char* kStoredFile = "remote_config.json";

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
  static const bool launched = (fuzz.Relaunch([] { remote.Reload(); }), fuzz.RunUntilLoaded(), true);
  (void)launched;
  fuzz.PutFile(kStoredFile, fuzz::Text(data, size));
  remote.Reload();
  // A table without a remote value is the local one, which the tests check; parsing it again would find nothing.
  tables::ForEach([](const auto& table) {
    if (!remote.GetString(table.key).empty()) (void)Load(table, Store().Links());
  });
  return 0;
}
