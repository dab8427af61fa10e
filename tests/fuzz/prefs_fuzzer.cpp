// "prefs.json" as the data folder reads it when the game starts, read back through the getters the game uses, and
// written again as the next commit does.
#include "engine/io/storage.h"
#include "fuzz_game.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static World world(WallClock(), 0);
  fuzz::Quieten(world);
  const Path folder = fuzz::ScratchFolder("prefs");
  fuzz::WriteBytes(folder / "prefs.json", fuzz::Text(data, size));
  Storage storage(folder);
  Preferences& prefs = storage.prefs;
  prefs.SetInt("First_Play", prefs.GetInt("First_Play") + 1);
  prefs.SetFloat("InterstitialCount", prefs.GetFloat("InterstitialCount") * 2);
  prefs.SetString("language_code", prefs.GetString("language_code") + "EN");
  storage.Commit();
  return 0;
}
