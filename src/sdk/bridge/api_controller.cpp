/*
 * Reports play to the analytics with a fresh stamp of the player's state, and at start hands the
 * ids of the other services to the SDK's core. The first bridge to start becomes the instance and
 * outlives its scene; a later one destroys its node. The configuration reply sets off
 * `HandOverIds`, which waits for the attribution service before it fills in the core.
 */
#include "sdk/bridge/api_controller.h"

#include "economy/ads/player_classify_controller.h"
#include "economy/giftcode/gift_code_attempts.h"
#include "engine/io/settings.h"
#include "foundation/data/data_controller.h"
#include "platform/ad_mediation.h"
#include "platform/attribution.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/apps/validator_gift_code.h"
#include "sdk/core/vek_core.h"

namespace tavora {
namespace {

using vek::VekAnalytics;
using vek::VekCore;

// Read from the settings in `HandOverIds`, once the attribution service has told its version.
struct ApplicationIds {
  std::string adsAppKey, attributionAppToken, mobileAdsAppId, socialAppId;
  JSON_FIELDS(adsAppKey, attributionAppToken, mobileAdsAppId, socialAppId)
};

/// A segment: the label of the players who have seen at most `most` advertisements of its kind.
struct Segment {
  int most;
  const char* label;
};

// Limits must rise from left to right, because `SegmentOf` takes the first that fits.
constexpr Segment kInterstitialSegments[] = {{3, "Int3"}, {5, "Int5"}, {7, "Int7"}, {10, "Int10"}};
constexpr const char* kInterstitialBeyond = "Int10+";
constexpr Segment kRewardSegments[] = {{3, "Rw3"}, {5, "Rw5"}, {7, "Rw7"}, {10, "Rw10"}, {20, "Rw20"}};
constexpr const char* kRewardBeyond = "Rw20+";

// Limits are inclusive: with the interstitial table 3 gives "Int3", 4 gives "Int5", 10 gives
// "Int10", and 11 passes the whole table and gives "Int10+".
std::string SegmentOf(int count, std::span<const Segment> segments, const char* beyond) {
  for (const Segment& segment : segments)
    if (count <= segment.most) return segment.label;
  return beyond;
}

/// The player, now.
struct Stamp {
  // These initializers run whenever a `Stamp` is made, so each report must make its own; a stored
  // one would go stale. The group is the interstitial label, the subgroup the rewarded one.
  std::string level = std::to_string(DataController::Instance().Level());
  std::string userType = std::to_string(PlayerClassifyController::Instance().GetPlayerClassifyLevel());
  std::string group = APIController::GetTypeInter();
  std::string subGroup = APIController::GetTypeReward();
};

// Spending and earning differ only in `flow`; the amount goes on with the sign the caller gave it.
void LogResource(FlowType flow, const std::string& currency, const std::string& sourceDetail, int amount) {
  const Stamp s;
  VekAnalytics::ResourceLog(s.level, flow, currency, "", sourceDetail, amount, s.group, s.userType, s.subGroup);
}

// Not a member: a duplicate bridge asks for the configuration too, and is gone when it arrives.
void HandOverIds(const vek::ConfigResponse& config) {
  // The device id and the version come through separate callbacks, so neither waits for the other.
  // The inner function owns a copy of the id, since the reference need not outlive the callback.
  Service<Attribution>().GetDeviceId(
      [](const std::string& id) { VekCore::Instance().SetFunctionGetAdjustId([id] { return id; }); });
  // Captures the environment's name by value, because `config` may be gone when the version
  // arrives.
  Service<Attribution>().GetSdkVersion([environment = vek::NameOf(config.environment)](const std::string& version) {
    const auto ids = ReadSettings<ApplicationIds>();
    VekCore& core = VekCore::Instance();
    core.SetAdjustInfo({ids.attributionAppToken, environment, version});
    core.SetIronSourceInfo({ids.adsAppKey, Service<AdMediation>().PluginVersion()});
    core.SetAdmobInfo({ids.mobileAdsAppId, {}});
    core.SetFacebookInfo({ids.socialAppId, ""});
  });
}

}  // namespace

void APIController::Start() {
  // Only the first bridge subscribes, so a login does not ask for unpaid gifts once per duplicate.
  if (TryInstance()) {
    GetNode().Destroy();
  } else {
    BecomeInstance();
    GetNode().KeepAcrossScenes();
    // A gift that the back-end paid and the save did not keep comes back at the next start.
    vek::VekCoreBase::Events().OnLoginSuccess.Subscribe(*this, [] { gift_code::AskAgainForUnpaid(); });
  }
  // Runs in both branches, so a duplicate has the ids handed over once more.
  VekCore::Instance().GetConfig(HandOverIds);
}

std::string APIController::GetTypeInter() {
  return SegmentOf(DataController::Instance().interstitialCount, kInterstitialSegments, kInterstitialBeyond);
}

std::string APIController::GetTypeReward() {
  return SegmentOf(DataController::Instance().rewardsCount, kRewardSegments, kRewardBeyond);
}

void APIController::LogLevel(LevelTrackingStatus status) {
  // The stamp's parts are all strings, so the compiler does not notice when two of them change
  // places in these calls.
  const Stamp s;
  VekAnalytics::LevelLog(s.level, status, s.group, s.userType, s.subGroup);
}

void APIController::TrackTask(const std::string& taskName, TaskQuestStatus status) {
  const Stamp s;
  VekAnalytics::TaskQuestLog(s.level, taskName, 0, status, s.group, s.userType, s.subGroup);
}

void APIController::LogAdViewedTracking(AdType type, const std::string& adWhere, AdActionType actionType) {
  const Stamp s;
  VekAnalytics::AdsLog(s.level, type, adWhere, s.group, s.userType, actionType, s.subGroup);
}

void APIController::LogIaaAdImpression(const std::string& adPlatform, const std::string& adSource,
                                       const std::string& adType, double value) {
  const Stamp s;
  VekAnalytics::AdImpressionLog(s.level, adPlatform, adSource, adType, value, s.group, s.userType, s.subGroup);
}

void APIController::LogResourceSpend(const std::string& currency, const std::string& sourceDetail, int amount) {
  LogResource(FlowType::spend, currency, sourceDetail, amount);
}

void APIController::LogResourceEarn(const std::string& currency, const std::string& sourceDetail, int amount) {
  LogResource(FlowType::earn, currency, sourceDetail, amount);
}

void APIController::CheckGiftCode(const std::string& giftCode, TextCallback successCallback,
                                  std::function<void(std::int64_t, const std::string&)> errorCallback,
                                  const std::string& attempt) {
  // Nothing is kept in the bridge: the callbacks move on to the validator.
  vek::ValidatorGiftCode::RedeemGiftCode(giftCode, std::move(successCallback), std::move(errorCallback), attempt);
}

}  // namespace tavora
