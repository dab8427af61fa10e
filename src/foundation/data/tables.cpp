/*
 * Chooses a table's text, remote or local, and reports a remote text that was turned down.
 */
#include "foundation/data/tables.h"

#include "engine/assets/assets.h"
#include "foundation/data/firebase_service_controller.h"
#include "platform/remote_config.h"

namespace tavora {

// Compares content, not origin: a remote text equal to the asset counts as local, so `Parse` skips
// the check.
bool TableText::IsLocal() const { return text == LocalText(key); }

std::string TableText::LocalText(const std::string& key) { return Assets().Table(key); }

void TableText::Refuse(const std::string& reason) const {
  LogError("The table {} is refused, so the local one is used: {}", key, reason);
  if (auto* service = FirebaseServiceController::TryInstance()) service->LogErrorDeserializeData(key, reason);
}

TableText TextOf(const char* key, TableSource source, const char* remoteLog) {
  const auto* service = FirebaseServiceController::TryInstance();
  // With no service instance, a Tuning table still takes the remote value.
  const bool takesRemote =
      source == TableSource::Remote || (source == TableSource::Tuning && !(service && service->isTestMode));
  std::string remote = takesRemote ? Service<RemoteConfig>().GetString(key) : "";
  // An empty remote value counts as none.
  if (remote.empty()) return {key, TableText::LocalText(key)};
  if (remoteLog) LogInfo(fmt::runtime(remoteLog), remote);
  return {key, std::move(remote)};
}

}  // namespace tavora
