/*
 * Sends the requests to the advertisement host and turns the replies into callbacks. The
 * configuration and the source always have a fallback answer, so a failed request does not stop
 * the caller there. Loading and reporting hand a failure to the error callback instead. Opening a
 * creative's link needs no request and depends only on the link's scheme.
 */
#include "sdk/ads/vek_ads.h"

#include "engine/core/strings.h"
#include "platform/links.h"
#include "sdk/wire/json_helper.h"

namespace tavora::vek {

// An empty reply and a failed request both yield AdsConfig{}, which is a limit of 60 files with
// first requests enabled.
void VekAds::GetConfig(Callback<AdsConfig> callBack) {
  // The pipeline follows a callback that throws with the error callback.
  SendGet<AdsConfig>(
      GetConfigUrl(), [callBack](const std::optional<AdsConfig>& config) { callBack(config.value_or(AdsConfig{})); },
      [callBack](std::int64_t, const std::string&) { callBack({}); });
}

void VekAds::LoadAds(VekAdsType type, SuccessCallback<Campaign> onComplete, ErrorCallback errorCallback) {
  SendGet<Campaign>(LoadAdsUrl(type), std::move(onComplete), std::move(errorCallback));
}

void VekAds::ActionAds(ActionAdsData::AdsActionType act, VekAdsType type, const std::string& campId, Action onComplete,
                       ErrorCallback errorCallback) {
  // The reply's text is ignored. The wrapper is needed because onComplete is null by default, and
  // calling an empty function would throw.
  const auto onReply = [onComplete = std::move(onComplete)](const std::string&) {
    if (onComplete) onComplete();
  };
  SendPost(ActionAdUrl(), ActionAdsData{campId, act, static_cast<int>(type)}, onReply, std::move(errorCallback));
}

void VekAds::GetAdSource(VekAdsType type, std::function<void(AdSourceType)> onComplete) {
  const auto onReply = [onComplete](const std::string& text) {
    // "0" gives InHouse and "1" gives OutHouse; text that is not a whole number also gives
    // OutHouse. Other numbers are cast unchanged, so a receiver must cope with values outside the
    // enum.
    const auto number = ParseWholeNumber<int>(text);
    // Left to the pipeline, a failure here would be answered a second time and show a second advertisement.
    Guarded("VekAds::GetAdSource",
            [&] { onComplete(number ? static_cast<AdSourceType>(*number) : AdSourceType::OutHouse); });
  };
  SendGet(GetAdSourceUrl(type), onReply,
          [onComplete](std::int64_t, const std::string&) { onComplete(AdSourceType::OutHouse); });
}

std::string VekAds::GetConfigUrl() { return ApiUrl(Domains().domainAds, "/api/ads/config"); }

std::string VekAds::LoadAdsUrl(VekAdsType type) {
  return ApiUrl(Domains().domainAds, "/api/ads/load?type={0}", static_cast<int>(type));
}

std::string VekAds::ActionAdUrl() { return ApiUrl(Domains().domainAds, "/api/ads/interact"); }

std::string VekAds::GetAdSourceUrl(VekAdsType type) {
  return ApiUrl(Domains().domainAds, "/api/ads/getAdSource?type={0}", static_cast<int>(type));
}

void OpenInstallLink(const std::string& link) {
  for (const std::string_view scheme : {"https://", "http://"})
    if (EqualIgnoringCase(link.substr(0, scheme.size()), scheme)) return Service<Links>().OpenURL(link);
  if (IsStoreLink(link)) return OpenStoreLink(link);
  LogWarning("The advertisement's link is not opened: {}", link);
}

}  // namespace tavora::vek
