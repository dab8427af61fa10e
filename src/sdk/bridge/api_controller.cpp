#include "sdk/bridge/api_controller.h"

namespace tavora {

// TODO(VekCore): the bodies
void APIController::Start() {
  if (TryInstance()) return GetNode().Destroy();
  BecomeInstance();
  GetNode().KeepAcrossScenes();
}
void APIController::LogLevel(LevelTrackingStatus) {}
void APIController::TrackTask(const std::string&, TaskQuestStatus) {}
void APIController::LogAdViewedTracking(AdType, const std::string&, AdActionType) {}
void APIController::LogIaaAdImpression(const std::string&, const std::string&, const std::string&, double) {}
void APIController::LogResourceSpend(const std::string&, const std::string&, int) {}
void APIController::LogResourceEarn(const std::string&, const std::string&, int) {}
void APIController::CheckGiftCode(const std::string&, TextCallback, TextCallback errorCallback) {
  errorCallback("Vek is not Init");
}

}  // namespace tavora
