// The game's one door to the service SDK: it reports play, and it forwards gift codes.
#pragma once

#include "engine/core/singleton.h"
#include "sdk/analytics/analytics_types.h"

namespace tavora {

/// Every report is stamped with the player's level, class and advertising segments at the moment of the call.
class APIController : public Component, public HasInstance<APIController> {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  void LogLevel(LevelTrackingStatus status);
  void TrackTask(const std::string& taskName, TaskQuestStatus status);
  void LogAdViewedTracking(AdType type, const std::string& adWhere, AdActionType actionType);
  void LogIaaAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adType,
                          double value);
  void LogResourceSpend(const std::string& currency, const std::string& sourceDetail, int amount);
  void LogResourceEarn(const std::string& currency, const std::string& sourceDetail, int amount);

  /// Calls one of the two on the main thread: with the gift (a pack as JSON), or with a code and a message for the
  /// log (see `vek::ValidatorGiftCode`). When `successCallback` throws, `errorCallback` follows. The caller may be
  /// gone by then, so capture `Ref`s. The `attempt` lets a try that was cut short ask again.
  void CheckGiftCode(const std::string& giftCode, TextCallback successCallback,
                     std::function<void(std::int64_t code, const std::string& message)> errorCallback,
                     const std::string& attempt = "");

  /// The segment labels, by the interstitials and the rewarded videos shown so far.
  static std::string GetTypeInter();
  static std::string GetTypeReward();

 private:
  void Start() override;
};

}  // namespace tavora
