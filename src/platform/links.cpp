/*
 * Builds and recognises store links, and sends links out of the game. OpenStoreLink asks the Links
 * service whether the store scheme opens here, and otherwise turns the link into a web address
 * from the settings. SystemLinks passes links to the system when the device has a window; without
 * one it works from its two public lists.
 */
#include "platform/links.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/host/device.h"
#include "engine/io/settings.h"

namespace tavora {
namespace {

constexpr std::string_view kStoreScheme = "market";
constexpr std::string_view kApplicationParameter = "id=";

struct StoreSettings {
  /// The store page's web address, less the application id.
  std::string storeWebUrl;
  JSON_FIELDS(storeWebUrl)
};

// "market://details?id=com.example.game&referrer=ad" names "com.example.game".
std::string ApplicationOf(std::string_view link) {
  const size_t query = link.find('?');
  if (query == link.npos) return "";
  for (const std::string& parameter : Split(link.substr(query + 1), '&'))
    if (parameter.starts_with(kApplicationParameter)) return parameter.substr(kApplicationParameter.size());
  return "";
}

}  // namespace

std::string StoreLink(std::string_view applicationId) {
  return fmt::format("{}://details?{}{}", kStoreScheme, kApplicationParameter, applicationId);
}

bool IsStoreLink(std::string_view link) {
  return link.size() > kStoreScheme.size() && EqualIgnoringCase(link.substr(0, kStoreScheme.size()), kStoreScheme) &&
         link.substr(kStoreScheme.size()).starts_with("://");
}

void OpenStoreLink(const std::string& link) {
  Links& links = Service<Links>();
  if (links.Opens(kStoreScheme)) return links.OpenURL(link);
  const std::string application = ApplicationOf(link);
  if (application.empty()) return LogWarning("The store link names no application: {}", link);
  // The id is appended as it is, so the setting has to end exactly where an id belongs.
  links.OpenURL(ReadSettings<StoreSettings>().storeWebUrl + application);
}

void SystemLinks::OpenURL(const std::string& url) {
  if (!Device().hasWindow) return recorded.push_back(url);
  if (!OpenInSystem(url)) LogWarning("Cannot open {}", url);
}

bool SystemLinks::Opens(std::string_view scheme) {
  if (!Device().hasWindow) return std::ranges::find(openedSchemes, scheme) != openedSchemes.end();
  return SystemOpensScheme(scheme);
}

}  // namespace tavora
