// The three views of an in-house creative: a full-screen picture, a rewarded video and an icon.
#pragma once

#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/vek_ads_store.h"
#include "sdk/ads/video_player.h"

namespace tavora::vek {

/// A view that covers the screen and can be closed once its countdown has ended.
class FullScreenAd : public Component {
 public:
  Ref<Node> closeBtn;
  Ref<Text> countDownText;
  Ref<Image> countDownCircle;
  /// Real seconds.
  float waitTime;

  void OnClickAds();
  void OnClickClose();

 protected:
  explicit FullScreenAd(float waitTime) : waitTime(waitTime) {}

  Routine CountDown();
  virtual void OnCountedDown() {}

  std::optional<VekAdsData> adsData;
  Action onClose;

 private:
  float eslapseTime = 0;
};

class VekInterstitialAds : public FullScreenAd {
 public:
  VekInterstitialAds() : FullScreenAd(5) {}

  static VekInterstitialAds& Spawn(const Template& recipe, VekAdsData adsData, Action onClose);
  void Init(VekAdsData data, Action onClosed);

  Ref<Image> adsImage;

 private:
  void Start() override;

  std::unique_ptr<Texture> texture;
};

/// The reward is paid when the countdown ends.
class VekVideoAds : public FullScreenAd {
 public:
  VekVideoAds() : FullScreenAd(15) {}

  static VekVideoAds& Spawn(const Template& recipe, VekAdsData element, Action onUserEarnedReward, Action onClose);
  void Init(VekAdsData element, Action onReward, Action onClosed);

  /// Its node also has the image that shows the video.
  Ref<VideoPlayer> videoPlayer;
  Ref<Node> installBtn;
  int width = 1920;
  int height = 1080;

 private:
  void Start() override;
  void OnCountedDown() override;

  std::optional<RenderTexture> renderTexture;
  Action onUserEarnedReward;
};

class VekAdsIcon : public Component {
 public:
  Ref<Image> adsImage;
  Ref<Node> iconBackground;
  /// Real seconds before it looks for a creative.
  int delay = 10;

  void OnClickAds();

 private:
  void Start() override { StartRoutine(ShowLater()); }
  Routine ShowLater();
  void Show();

  std::optional<VekAdsData> adsData;
  std::unique_ptr<Texture> texture;
};

}  // namespace tavora::vek
