#include "sdk/samples/ads_samples.h"

#include "sdk/ads/vek_ad_manager.h"
#include "sdk/core/vek_core.h"

namespace tavora::vek {

Routine TestAdsController::ShowTimePlayed() {
  while (true) {
    textTime->SetText(VekCore::Instance().GetTotalTimePlay());
    co_await RealSeconds(1);
  }
}

void TestAdsController::ShowInterstitial() {
  const auto onClosed = [] {
    LogInfo("Ad Interstitial closed");
    VekCore::Instance().OnApplicationResume();
    LogInfo("CurrentTime: {0}", VekCore::Instance().GetTotalTimePlay());
  };
  VekCore::Instance().MarkAdPause();
  CustomAdsController::Instance().ShowInterstitial([] { LogInfo("Ad Interstitial completed"); }, onClosed);
}

void TestAdsController::ShowVideoAds() {
  const auto onClosed = [] {
    LogInfo("Video Ad closed");
    VekCore::Instance().OnApplicationResume();
  };
  VekCore::Instance().MarkAdPause();
  CustomAdsController::Instance().ShowVideoAds([] { LogInfo("User nhan thuong"); }, onClosed);
}

}  // namespace tavora::vek
