// "ads_data.dat" as a launch reads it: the envelope, then the counts inside, rekeyed to the player's class.
#include "economy/ads/ads_controller.h"
#include "economy/ads/player_classify_controller.h"
#include "fuzz_game.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static fuzz::FuzzGame fuzz;
  static const bool launched = (fuzz.Relaunch(), fuzz.RunUntilLoaded(), true);
  (void)launched;
  fuzz.PutFile(AdsController::kDataFile, fuzz::Text(data, size));
  Ads().LoadAdsData();
  for (const AdsSetting& setting : PlayerClassifyController::Instance().GetAdsSettings().adsSettings)
    Ads().OnWatchAdsCompleted(setting.adsName);
  fuzz.Run(1);
  return 0;
}
