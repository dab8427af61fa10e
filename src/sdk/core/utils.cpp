/*
 * Answers questions about the application from the engine's device record and, for the key hash,
 * from Java through the bridge.
 */
#include "sdk/core/utils.h"

#include "engine/core/world.h"
#include "engine/host/device.h"
#include "platform/java_bridge.h"

namespace tavora::vek {

std::string Utils::GetKeyhash() {
  if (Device().platform != Platform::Android) return "";
  auto& java = Service<JavaBridge>();
  const auto activity = java.CurrentActivity();
  // No activity or no signature gives the same empty answer as another platform.
  if (!activity) return "";
  const auto signatures = java.GetSignatures(*activity, java.GetPackageName(*activity));
  if (signatures.empty()) return "";
  std::string digits;
  // Two digits for each byte, with a leading zero: 10 becomes "0a", so the 16 bytes of a digest
  // give 32 characters. Only the first signature counts.
  for (const unsigned char byte : java.DigestMd5(signatures.front())) digits += fmt::format("{:02x}", byte);
  return digits;
}

std::string Utils::GetPackageName() { return IsWebPlayer() ? "" : Device().applicationId; }

bool Utils::IsWebPlayer() { return Device().platform == Platform::WebPlayer; }

bool Utils::IsOnline() { return Device().networkReachable; }

}  // namespace tavora::vek
