// The other files that the game keeps in its data folder, each read as a launch reads it: the desktop store's ledger,
// whose unfinished purchases are paid on the spot; the schedule of reminders, due ones shown; and the built-in
// back-end's state. The first byte picks the file; the rest is its contents.
#include "backend/backend.h"
#include "economy/store/iap_pack_helper.h"
#include "engine/io/files.h"
#include "engine/io/storage.h"
#include "fuzz_game.h"
#include "platform/in_app_store.h"
#include "platform/notifications.h"
#include "scenes/stand_ins/stand_in_screens.h"

using namespace tavora;

namespace {

constexpr int kFramesToPay = 3;
// The purchases wait this long after the launch before the first is paid.
constexpr int kFramesToFirstPayment = 70;

/// What the purchase desk offers when it opens the store.
std::vector<ProductDefinition> Products() {
  std::vector<ProductDefinition> products;
  for (const Pack& pack : IAPPackHelper::GetPacks().packs) products.push_back({pack.PackID, pack.PackName, pack.Price});
  return products;
}

void ReadLedger(fuzz::FuzzGame& fuzz, std::string_view bytes) {
  fuzz.PutFile(StandInStore::kFileName, bytes);
  Service<InAppStore>().Initialize(Products());
  fuzz.Run(kFramesToPay);
}

void ReadSchedule(fuzz::FuzzGame& fuzz, std::string_view bytes) {
  fuzz.PutFile("notifications.json", bytes);
  StandInNotifications notifications(NotificationBannerTemplate);
  static_cast<System&>(notifications).BeforeUpdate();
  notifications.DismissAllShown();
  fuzz.Run(1);
}

void ReadBackendState(std::string_view bytes) {
  static const std::string seed = ReadFile(AssetsFolder() / backend::Backend::kSeedFile).value();
  const Path folder = fuzz::ScratchFolder("backend");
  fuzz::WriteBytes(folder / backend::Backend::kStateFile, bytes);
  const backend::Backend backend(seed, AssetsFolder(), folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static fuzz::FuzzGame fuzz;
  static const bool launched = (fuzz.Relaunch(), fuzz.RunUntilLoaded(), fuzz.Run(kFramesToFirstPayment), true);
  (void)launched;
  if (size == 0) return 0;
  const std::string_view bytes = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      return ReadLedger(fuzz, bytes), 0;
    case 1:
      return ReadSchedule(fuzz, bytes), 0;
    default:
      return ReadBackendState(bytes), 0;
  }
}
