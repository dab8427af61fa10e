// The service that fetches and shows advertisements, and a stand-in with placeholders.
#pragma once

#include <optional>
#include <string>

#include "engine/core/template.h"

namespace tavora {

class StandInScreen;

enum class AdEvent {
  VideoOpened,
  VideoClosed,
  VideoAvailable,
  VideoUnavailable,
  VideoShowFailed,
  VideoRewarded,
  VideoClicked,
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialClicked,
  InterstitialShowSucceeded,
  InterstitialShowFailed,
  InterstitialClosed,
  BannerLoaded,
  BannerLoadFailed,
  BannerClicked,
  BannerScreenPresented,
  BannerScreenDismissed,
  BannerLeftApplication,
};

struct ImpressionData {
  std::optional<double> revenue;
  std::string adNetwork;
  std::string adUnit;
  std::string instanceName;
};

/// Its events come on the main thread. The banner lies along the bottom of the screen.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetConsent(bool consent) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual std::string PluginVersion() const = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  /// The banner shows as soon as it has loaded.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  Event<AdEvent> onEvent;
  /// Null when the network gave no data.
  Event<const ImpressionData*> onImpression;
};

/// A test may also raise the events itself, in any order.
class StandInAdMediation : public AdMediation {
 public:
  static constexpr double kVideoSeconds = 3;

  StandInAdMediation(Template video, Template interstitial, Template banner)
      : videoTemplate(std::move(video)),
        interstitialTemplate(std::move(interstitial)),
        bannerTemplate(std::move(banner)) {}

  void SetConsent(bool value) override;
  void Init(const std::string& appKey) override;
  std::string PluginVersion() const override { return "stand-in"; }
  void OnApplicationPause(bool value) override { paused = value; }
  void LoadBanner() override;
  void DisplayBanner() override;
  void HideBanner() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialLoaded && !fullScreen; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return initCount > 0 && hasFill && !stalled && !fullScreen; }
  void ShowRewardedVideo() override;

  // What it was told.
  std::optional<bool> consent;
  int initCount = 0;

  // For tests.
  /// Without it loads fail and there is no video.
  bool hasFill = true;
  /// Loads are never answered.
  bool stalled = false;
  bool failShows = false;
  /// Reports a video's reward only after its close.
  bool rewardAfterClose = false;

 private:
  Routine AnswerBannerLoad();
  Routine PlayVideo();
  void OpenFullScreen(const Template& recipe, const char* adUnit, AdEvent clicked);
  /// Personalised only with the player's consent, and never before the game has passed it on.
  void ShowPersonalisation(StandInScreen* screen) const;

  Template videoTemplate, interstitialTemplate, bannerTemplate;
  Ref<StandInScreen> fullScreen, banner;
  bool interstitialLoaded = false;
  bool videoFinished = false;
  bool paused = false;
};

}  // namespace tavora
