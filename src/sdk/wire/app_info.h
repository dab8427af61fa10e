// The tester report: the ids that this build gives to the advertising, attribution and social kits.
#pragma once

#include "engine/core/strings.h"
#include "engine/io/json.h"

namespace tavora::vek {

struct AdjustInfo {
  AdjustInfo() = default;
  AdjustInfo(std::string_view appTokenKey, std::string environment, std::string_view sdkVersion)
      : appTokenKey(Trim(appTokenKey)), environment(std::move(environment)), sdkVersion(Trim(sdkVersion)) {}

  std::string appTokenKey, environment, sdkVersion;
  JSON_FIELDS(appTokenKey, environment, sdkVersion)
};

struct IronSourceInfo {
  IronSourceInfo() = default;
  IronSourceInfo(std::string_view appKey, std::string_view sdkVersion)
      : appKey(Trim(appKey)), sdkVersion(Trim(sdkVersion)) {}

  std::string appKey, sdkVersion;
  JSON_FIELDS(appKey, sdkVersion)
};

template <class Format>
struct AdUnitInfo {
  AdUnitInfo() = default;
  AdUnitInfo(std::string_view adUnitId, Format adFormat) : adUnitId(Trim(adUnitId)), adFormat(adFormat) {}

  std::string adUnitId;
  Format adFormat{};
  JSON_FIELDS(adUnitId, adFormat)
};

struct MAXInfo {
  enum class MAXAdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded, CollapsibleBanner };
  using MAXAdUnit = AdUnitInfo<MAXAdFormat>;

  MAXInfo() = default;
  MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits)
      : sdkKey(Trim(sdkKey)), sdkVersion(Trim(sdkVersion)), adUnits(std::move(adUnits)) {}

  std::string sdkKey, sdkVersion;
  std::vector<MAXAdUnit> adUnits;
  JSON_FIELDS(sdkKey, sdkVersion, adUnits)
};

struct AdmobInfo {
  enum class AdmobAdFormat {
    AppOpen = 1,
    Banner,
    Interstitial,
    Native,
    Rewarded,
    RewardedIntersitial,
    CollapsibleBanner
  };
  using AdmobAdUnit = AdUnitInfo<AdmobAdFormat>;

  AdmobInfo() = default;
  AdmobInfo(std::string_view admobAppId, std::vector<AdmobAdUnit> adUnits)
      : admobAppId(Trim(admobAppId)), adUnits(std::move(adUnits)) {}

  std::string admobAppId;
  std::vector<AdmobAdUnit> adUnits;
  JSON_FIELDS(admobAppId, adUnits)
};

struct FacebookInfo {
  std::string appId, clientToken;
  JSON_FIELDS(appId, clientToken)
};

/// A part that was never set is written as null.
struct AppInfo {
  void SetAdjustInfo(AdjustInfo info) { adjustInfo = std::move(info); }
  void SetIronSourceInfo(IronSourceInfo info) { ironSourceInfo = std::move(info); }
  void SetMAXInfo(MAXInfo info) { maxInfo = std::move(info); }
  void SetAdmobInfo(AdmobInfo info) { admobInfo = std::move(info); }
  void SetFacebookInfo(FacebookInfo info) { facebookInfo = std::move(info); }

  std::optional<AdjustInfo> adjustInfo;
  std::optional<IronSourceInfo> ironSourceInfo;
  std::optional<MAXInfo> maxInfo;
  std::optional<AdmobInfo> admobInfo;
  std::optional<FacebookInfo> facebookInfo;
  std::string packageName;
  std::string keyhash;
  JSON_FIELDS(adjustInfo, ironSourceInfo, maxInfo, admobInfo, facebookInfo, packageName, keyhash)
};

}  // namespace tavora::vek
