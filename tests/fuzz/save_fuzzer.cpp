// The save record as a launch reads it: unscrambled, parsed, checked, and replaced by its backup or a new game.
// The input is the record's text before scrambling, so that mutations work on the JSON. The same text is also the
// backup, so a record that parses but fails the checks is read a second time, through the backup's path.
#include "engine/io/storage.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "fuzz_game.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static fuzz::FuzzGame fuzz;
  static const bool launched = (fuzz.Relaunch(), fuzz.RunUntilLoaded(), true);
  (void)launched;
  Prefs().DeleteAll();
  const std::string scrambled = Utils::XOROperator(fuzz::Text(data, size), ReadSaveKey());
  fuzz.PutFile(DataController::kSaveFile, scrambled);
  fuzz.PutFile(DataController::kBackupFile, scrambled);
  Store().LoadLocalData();
  fuzz.Run(1);
  return 0;
}
