#include "platform/links.h"

#include "engine/core/log.h"
#include "engine/host/device.h"

namespace tavora {

void SystemLinks::OpenURL(const std::string& url) {
  if (!Device().hasWindow) return recorded.push_back(url);
  if (!OpenInSystem(url)) LogWarning("Cannot open {}", url);
}

}  // namespace tavora
