/*
 * Keeps the in-house creatives ready and hands them to the views. A login leads through GetConfig
 * to ApplyConfig, which clears an overfull folder, reads the saved store back and asks for the
 * slots that are empty. LoadAds empties a slot, and Fetch fills it again once the item's file is
 * there. A show passes the stored data to a view, reports it to the host and starts the next load,
 * so showing is also what keeps the store moving.
 */
#include "sdk/ads/ad_inhouse_controller.h"

#include "engine/io/preferences.h"
#include "sdk/ads/ad_views.h"
#include "sdk/core/utils.h"
#include "sdk/core/vek_core.h"

namespace tavora::vek {
namespace {

constexpr int kDownloadSeconds = 120;

// The name is later joined to the creative folder, so it is checked before anything is requested.
bool AcceptName(const AdsItem& item) {
  if (item.CreativeFile()) return true;
  LogError("The creative '{}' is refused: its name is not a plain file name", item.name);
  return false;
}

std::shared_ptr<HttpCall> RequestCreative(const std::string& url) {
  return Http().Send({.url = url,
                      .timeoutSeconds = kDownloadSeconds,
                      .largestReply = AdInhouseController::kLargestCreative,
                      .secureOnly = true});
}

/// Empty when the reply holds the whole file.
std::string DownloadError(const HttpResponse& response) {
  // The order matters: a failed call has no meaningful status, and a missing body means "too
  // large" only once the status is known to be good.
  if (!response.Succeeded()) return response.error;
  if (response.status != status::kOk) return fmt::format("The creative came with status {}", response.status);
  return response.body ? "" : "The creative is too large";
}

// Answers false on any file system error, since those derive from std::system_error; DownloadFile
// then leaves the slot as it is.
bool WriteCreative(const Path& file, const std::string& bytes) {
  try {
    std::filesystem::create_directories(file.parent_path());
    Disk().Replace(file, bytes);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

bool AdInhouseController::IsNetworkEnabled() { return Utils::IsOnline(); }

void AdInhouseController::Start() {
  // A second controller destroys its own node and returns before it subscribes, so one login does
  // not start two rounds of loading.
  if (TryInstance()) return GetNode().Destroy();
  BecomeInstance();
  adsFolder = AdsItem::CreativeFolder();
  const VekCore& core = VekCore::Instance();
  VekCoreBase::Events().OnLoginSuccess.Subscribe(*this, [this] { GetConfig(); });
  // The login may have come before the subscription above, and then no event would start the
  // loading.
  if (core.IsLoggedIn()) GetConfig();
}

void AdInhouseController::GetConfig() {
  VekAds::GetConfig(WhileAlive(*this, [this](const VekAds::AdsConfig& config) { ApplyConfig(config); }));
}

void AdInhouseController::ApplyConfig(const VekAds::AdsConfig& config) {
  // The folder is cleared before the requests below can add files to it.
  RemoveFile(adsFolder, config.fileLimitCount);
  LoadVekAdsData();
  if (!config.enableFirstRequestAds) return;
  // A slot that still has a creative is passed over, because LoadAds would empty it first. Banner
  // and square creatives are not requested here.
  if (!adsStore.GetIconAd()) LoadIconAd();
  if (!adsStore.GetInterstitialAd()) LoadInterstitial();
  if (!adsStore.GetVideoAd()) LoadRewardedVideo();
}

void AdInhouseController::RemoveFile(const Path& folder, int limit) {
  namespace fs = std::filesystem;
  try {
    // symlink_status looks at the entry itself, so a link standing in the folder's place ends the
    // method here.
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    std::vector<Path> files;
    // The list is complete before the first removal, because it is unspecified whether a running
    // directory_iterator sees such changes. Subfolders are left alone.
    for (const auto& entry : fs::directory_iterator(folder))
      if (!fs::is_directory(entry.symlink_status())) files.push_back(entry.path());
    // With a limit of 60, 59 files stay and 60 are all removed. The signed size makes a limit of
    // zero or below remove whatever is there.
    if (std::ssize(files) < limit) return;
    for (const Path& file : files) fs::remove(file);
  } catch (const fs::filesystem_error&) {
    // It is tried again at the next login.
  }
}

// With no saved text, or text that does not parse, the store in memory stays as it was: the
// assignment happens only after Parse has returned.
void AdInhouseController::LoadVekAdsData() {
  const std::string text = Prefs().GetString(keyData);
  if (text.empty()) return;
  try {
    adsStore = json::Parse<VekAdsStore>(text);
  } catch (const json::Error& error) {
    LogError("{}", error.what());
  }
}

void AdInhouseController::SaveVekAdsData() const { Prefs().SetString(keyData, json::Dump(adsStore)); }

void AdInhouseController::LoadAds(VekAdsType type) {
  adsStore.ResetAds(type);
  VekAds::LoadAds(type, WhileAlive(*this, [this](const std::optional<Campaign>& campaign) {
                    if (!campaign) return;
                    // Each item goes to the slot of its own type, not of the requested one. When
                    // two items share a type, the one stored last stays.
                    for (const AdsItem& item : campaign->ads) Fetch(*campaign, item);
                  }));
}

void AdInhouseController::Fetch(const Campaign& campaign, const AdsItem& item) {
  if (item.IsAdsAvaiable()) return adsStore.UpdateAdsData(campaign, item, adsFolder);
  // The campaign is captured by value because the download ends long after the reply that carried
  // it.
  StartRoutine(DownloadFile(item, adsFolder, [this, campaign](const AdsItem& downloaded) {
    adsStore.UpdateAdsData(campaign, downloaded, adsFolder);
    SaveVekAdsData();
  }));
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle after the first co_await.
Routine AdInhouseController::DownloadFile(AdsItem ads, Path folderPath, Callback<AdsItem> onComplete) {
  if (!AcceptName(ads)) co_return;
  const std::shared_ptr<HttpCall> call = RequestCreative(ads.url);
  Routine reply = UntilDone(call);
  co_await reply;
  const std::string error = DownloadError(call->Response());
  if (!error.empty()) co_return LogError("{}", error);
  if (WriteCreative(folderPath / ads.name, *call->Response().body) && onComplete) onComplete(ads);
}

void AdInhouseController::ShowInterstitial(Action onAdClosed) {
  // Capturing by reference works because ShowAd calls the lambda before it returns. Without a
  // stored creative the lambda does not run, and onAdClosed is not called.
  OnShowInterstitialAd([&](const VekAdsData& data) {
    // The template follows the type stored with the creative, so the view fits the picture it is
    // given.
    const bool landscape = data.type == VekAdsType::AdFullLandscape;
    VekInterstitialAds::Spawn(landscape ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate, data,
                              onAdClosed);
  });
}

void AdInhouseController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
  OnShowVideoAd([&](const VekAdsData& data) {
    const bool landscape = data.type == VekAdsType::VideoAdLandscape;
    VekVideoAds::Spawn(landscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate, data, onUserEarnedReward,
                       onAdClosed);
  });
}

void AdInhouseController::ShowAd(const std::optional<VekAdsData>& adsData, const OpenAction& onOpenAd) {
  if (!adsData) return;
  // A standard exception from onOpenAd becomes an OnAdOpenFailEvent and does not reach the caller,
  // so LoadAds still runs after a failed opening.
  try {
    if (onOpenAd) onOpenAd(*adsData);
    Events().OnAdOpenedEvent(*adsData);
  } catch (const std::exception& failure) {
    Events().OnAdOpenFailEvent(*adsData, failure);
  }
  VekAds::ActionAds(ActionAdsData::AdsActionType::Show, adsData->type, adsData->id);
}

void AdInhouseController::ShowAd(VekAdsType type, const OpenAction& onOpenAd) {
  // This is a copy, as LoadAds empties the slot below. Without a creative the failure event is
  // raised, and the load is requested all the same.
  const std::optional<VekAdsData> data = GetAdsData(type);
  if (!data) Events().OnAdLoadFailEvent(std::runtime_error("Load Ad " + NameOf(type) + " failed"));
  ShowAd(data, onOpenAd);
  LoadAds(type);
}

void AdInhouseController::OnClickAd(const VekAdsData& adsData) {
  Events().OnAdClickEvent(adsData);
  OpenInstallLink(adsData.urlRedirect);
}

void VekAdsEventController::Start() {
  const auto logAs = [](const char* heading) {
    // Only the pointer is captured, which is enough because the headings are string literals and
    // last for the whole run.
    return [heading](const VekAdsData& data) { LogInfo("{}{}", heading, json::Dump(data)); };
  };
  InhouseAdEvents& events = AdInhouseController::Events();
  events.OnAdClickEvent.Subscribe(*this, logAs("Click Ad: "));
  events.OnAdOpenedEvent.Subscribe(*this, logAs("Opened Ad: "));
  events.OnAdCloseEvent.Subscribe(*this, logAs("Close Ad: "));
  events.OnAdLoadFailEvent.Subscribe(*this, [](const std::exception& error) { LogException(error, "VekAds"); });
  events.OnAdOpenFailEvent.Subscribe(*this, [](const VekAdsData& data, const std::exception& error) {
    LogError("Open Ad {} fail: {}", data.fileName, error.what());
  });
}

}  // namespace tavora::vek
