/*
 * Finds a provider for each show and passes the callbacks on to it. With an in-house controller,
 * the host is first asked which source goes first, and its reply enters one of the two "From"
 * methods, which try that source and then the other. Without one, the outside providers are used
 * directly. Each attempt answers whether a ready provider was found, and that answer drives the
 * fallback.
 */
#include "sdk/ads/vek_ad_manager.h"

namespace tavora::vek {
namespace {

// Pointers to the virtual readiness checks let one search serve both kinds; std::invoke still
// reaches the provider's own override.
constexpr auto kInterstitial = &IAdsInterface::IsInterstitialAdsReady;
constexpr auto kVideo = &IAdsInterface::IsVideoRewardAdsReady;

// A null provider means that none was ready, and the false answer lets the caller try the other
// source. OnShowCompleted runs once ShowInterstitial has returned, without waiting for onAdClosed.
bool TryInterstitial(IAdsInterface* provider, const Action& OnShowCompleted, const Action& onAdClosed) {
  if (!provider) return false;
  provider->ShowInterstitial(onAdClosed);
  if (OnShowCompleted) OnShowCompleted();
  return true;
}

bool TryVideo(IAdsInterface* provider, const Action& onUserEarnedReward, const Action& onAdClosed) {
  if (provider) provider->ShowVideoAds(onUserEarnedReward, onAdClosed);
  return provider != nullptr;
}

}  // namespace

void VekAdManager::Start() {
  // The in-house controller implements the same interface and may sit under this object. It is
  // left out here, or it would also be tried as an outside provider.
  for (IAdsInterface* provider : GetNode().GetAllInChildren<IAdsInterface>())
    if (!dynamic_cast<AdInhouseController*>(provider)) adOutHouseController.emplace_back(provider);
}

IAdsInterface* VekAdManager::OutHouseWith(Readiness isReady) const {
  // The order of collection is the order of preference: the first ready provider wins. The Ref is
  // tested each time, before the provider is asked.
  for (const Ref<IAdsInterface>& provider : adOutHouseController)
    if (provider && std::invoke(isReady, *provider)) return provider.Get();
  return nullptr;
}

IAdsInterface* VekAdManager::InHouseWith(Readiness isReady) const {
  IAdsInterface* provider = adInhouseController.Get();
  return provider && std::invoke(isReady, *provider) ? provider : nullptr;
}

// Tells only whether some source is ready; the host is not asked, so this does not say which one
// will serve the show.
bool VekAdManager::IsRewardVideoAdsReady() const { return OutHouseWith(kVideo) || InHouseWith(kVideo); }

bool VekAdManager::IsInterstitialReady() const { return OutHouseWith(kInterstitial) || InHouseWith(kInterstitial); }

void VekAdManager::ShowInterstitial(Action OnShowCompleted, Action onAdClosed) {
  if (!adInhouseController) return void(ShowInterstitialOutHouse(OnShowCompleted, onAdClosed));
  // The callbacks are copied into the lambda, because the host's reply may come after this method
  // has returned.
  const auto show = [=, this](AdSourceType source) { ShowInterstitialFrom(source, OnShowCompleted, onAdClosed); };
  VekAds::GetAdSource(VekAdsStore::InterstitialType(), WhileAlive(*this, show));
}

void VekAdManager::ShowInterstitialFrom(AdSourceType source, const Action& OnShowCompleted, const Action& onAdClosed) {
  if (source == AdSourceType::InHouse) {
    if (ShowInterstitialInHouse(OnShowCompleted, onAdClosed)) return;
    // Nothing in-house was ready, so a new creative is requested for a later show while the
    // outside providers serve this one.
    adInhouseController->LoadInterstitial();
    ShowInterstitialOutHouse(OnShowCompleted, onAdClosed);
    return;
  }
  // Any source other than InHouse comes here, including a number from the host that has no name in
  // the enum.
  if (ShowInterstitialOutHouse(OnShowCompleted, onAdClosed)) return;
  const VekCoreBase& core = *VekCoreBase::GetInstance();
  core.LogWarning("No Ads OutHouse");
  if (ShowInterstitialInHouse(OnShowCompleted, onAdClosed)) return;
  core.LogWarning("No Ads Inhouse");
  adInhouseController->LoadInterstitial();
}

void VekAdManager::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
  if (!adInhouseController) return void(ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed));
  const auto show = [=, this](AdSourceType source) { ShowVideoAdsFrom(source, onUserEarnedReward, onAdClosed); };
  VekAds::GetAdSource(VekAdsStore::VideoType(), WhileAlive(*this, show));
}

// For InHouse the order is in-house, request a creative, outside. Otherwise it is outside,
// in-house, request a creative. The request is made only when the in-house source had nothing to
// show.
void VekAdManager::ShowVideoAdsFrom(AdSourceType source, const Action& onUserEarnedReward, const Action& onAdClosed) {
  const bool inHouseFirst = source == AdSourceType::InHouse;
  if (!inHouseFirst && ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed)) return;
  if (ShowVideoAdsInHouse(onUserEarnedReward, onAdClosed)) return;
  adInhouseController->LoadRewardedVideo();
  if (inHouseFirst) ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed);
}

bool VekAdManager::ShowInterstitialOutHouse(const Action& OnShowCompleted, const Action& onAdClosed) {
  return TryInterstitial(OutHouseWith(kInterstitial), OnShowCompleted, onAdClosed);
}

bool VekAdManager::ShowInterstitialInHouse(const Action& OnShowCompleted, const Action& onAdClosed) {
  return TryInterstitial(InHouseWith(kInterstitial), OnShowCompleted, onAdClosed);
}

bool VekAdManager::ShowVideoAdsOutHouse(const Action& onUserEarnedReward, const Action& onAdClosed) {
  return TryVideo(OutHouseWith(kVideo), onUserEarnedReward, onAdClosed);
}

bool VekAdManager::ShowVideoAdsInHouse(const Action& onUserEarnedReward, const Action& onAdClosed) {
  return TryVideo(InHouseWith(kVideo), onUserEarnedReward, onAdClosed);
}

void CustomAdsController::Start() {
  VekAdManager::Start();
  // This object is not yet the instance here, so a hit means that another manager already is; the
  // newcomer then destroys its node.
  if (TryInstance()) return GetNode().Destroy();
  BecomeInstance();
  GetNode().KeepAcrossScenes();
}

}  // namespace tavora::vek
