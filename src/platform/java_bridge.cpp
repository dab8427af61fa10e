/*
 * Stands in for Android's Java side with values from its own fields and the device. Each query
 * passes FailIfTold first, so one flag makes them all throw.
 */
#include "platform/java_bridge.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/host/device.h"

namespace tavora {

void LocalJavaBridge::FailIfTold() const {
  if (failing) throw std::runtime_error("the Java bridge was told to fail");
}

std::optional<JavaObject> LocalJavaBridge::CurrentActivity() {
  FailIfTold();
  // Absence is an empty result and failure an exception, so callers meet both.
  if (!hasActivity) return std::nullopt;
  return JavaObject{"android.app.Activity"};
}

std::optional<JavaObject> LocalJavaBridge::PluginInstance(const std::string& className) {
  FailIfTold();
  if (!hasPlugins) return std::nullopt;
  return JavaObject{className};
}

// The default serves only a missing key; a stored empty text is returned as it is.
std::string LocalJavaBridge::GetString(const JavaObject&, const JavaObject&, const std::string& key,
                                       const std::string& defaultValue) {
  FailIfTold();
  const auto found = sharedPreferences.find(key);
  return found == sharedPreferences.end() ? defaultValue : found->second;
}

std::string LocalJavaBridge::GetPackageName(const JavaObject&) {
  FailIfTold();
  return Device().applicationId;
}

std::vector<std::string> LocalJavaBridge::GetSignatures(const JavaObject&, const std::string&) {
  FailIfTold();
  return signatures;
}

std::string LocalJavaBridge::DigestMd5(const std::string& bytes) {
  FailIfTold();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr))
    throw std::runtime_error("MD5 is not available");
  // The result is the 16 raw bytes, not hexadecimal text. It is built by length because a digest
  // may contain zero bytes.
  return {digest, digest + length};
}

}  // namespace tavora
