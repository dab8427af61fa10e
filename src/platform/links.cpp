#include "platform/links.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/device.h"

namespace tavora {

void SystemLinks::OpenURL(const std::string& url) {
  if (!Device().hasWindow) return recorded.push_back(url);
  if (!OpenInSystem(url)) LogWarning("Cannot open {}", url);
}

bool SystemLinks::Opens(std::string_view scheme) {
  if (!Device().hasWindow) return std::ranges::find(openedSchemes, scheme) != openedSchemes.end();
  return SystemOpensScheme(scheme);
}

}  // namespace tavora
