// The client of the advertisement host.
#pragma once

#include "sdk/ads/vek_ads_store.h"
#include "sdk/core/facade.h"

namespace tavora::vek {

/// Who is to serve an advertisement first.
enum class AdSourceType { InHouse, OutHouse };

/// Without a core object, nothing happens and no callback is called.
struct VekAds {
  struct AdsConfig {
    /// With this many files the creative folder is emptied.
    int fileLimitCount = 60;
    bool enableFirstRequestAds = true;
    JSON_FIELDS(fileLimitCount, enableFirstRequestAds)
  };

  /// `callBack` gets the default when the request fails, and also after it has itself thrown.
  static void GetConfig(Callback<AdsConfig> callBack);
  static void LoadAds(VekAdsType type, SuccessCallback<Campaign> onComplete, ErrorCallback errorCallback = nullptr);
  static void ActionAds(ActionAdsData::AdsActionType act, VekAdsType type, const std::string& campId,
                        Action onComplete = nullptr, ErrorCallback errorCallback = nullptr);
  /// Any failure answers `OutHouse`.
  static void GetAdSource(VekAdsType type, std::function<void(AdSourceType)> onComplete);

  static std::string GetConfigUrl();
  static std::string LoadAdsUrl(VekAdsType type);
  static std::string ActionAdUrl();
  static std::string GetAdSourceUrl(VekAdsType type);
};

/// Opens a creative's link, unless its scheme is other than https, http and the store's.
void OpenInstallLink(const std::string& link);

}  // namespace tavora::vek
