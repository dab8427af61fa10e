// The reader of the save record, as a launch runs it on "data.dat" or its backup: unscrambled, parsed and brought into
// range. The input is the record's text before scrambling, so that mutations work on the JSON. The launch around the
// reader, with its backup and its commits, is the play tests' ground; here each input costs the reader alone.
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "fuzz_game.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static fuzz::FuzzGame fuzz;
  static const bool launched = (fuzz.Relaunch(), fuzz.RunUntilLoaded(), true);
  static const std::string key = ReadSaveKey();
  (void)launched;
  try {
    (void)Store().ReadRecordText(Utils::XOROperator(fuzz::Text(data, size), key), DataController::kSaveFile);
  } catch (const std::runtime_error&) {
    // A damaged file: the launch keeps it aside and reads the backup.
  }
  return 0;
}
