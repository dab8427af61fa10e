#include "app/outside_services.h"

#include "app/embedded_backend.h"
#include "app/game.h"
#include "engine/io/storage.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/consent_platform.h"
#include "platform/in_app_store.h"
#include "platform/java_bridge.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/remote_config.h"
#include "platform/social_login.h"
#include "scenes/stand_ins/stand_in_screens.h"
#include "sdk/core/vek_core.h"

namespace tavora {
namespace {

// The first source that has an answer wins: the option, then the hosts in the settings, then a
// back-end started in this process. Only the last case opens a port here.
vek::HostTable ChooseHosts(const GameOptions& options) {
  if (options.backendUrl) return vek::DomainHelper::AllAt(*options.backendUrl);
  if (vek::HostTable hosts = vek::VekSettings::Read().hosts; !hosts.empty()) return hosts;
  const auto& backend = World::Current().Provide<EmbeddedBackend>(options.engine.assets, DataFolder().Folder());
  return vek::DomainHelper::AllAt(backend.Url());
}

}  // namespace

void ProvideOutsideServices(const GameOptions& options) {
  World& world = World::Current();
  world.Provide<vek::DomainHelper>(ChooseHosts(options));
  // After the built-in back-end, which must still be there while the client finishes its last requests.
  world.Provide<HttpClient>();
  world.Provide<AdMediation, StandInAdMediation>(VideoAdTemplate, InterstitialAdTemplate, BannerAdTemplate);
  world.Provide<Analytics, AnalyticsFile>(DataFolder().Folder());
  world.Provide<Attribution, LocalAttribution>();
  world.Provide<InAppStore, StandInStore>(StoreSheetTemplate);
  // The consent platform below is built with this bridge, so the bridge must be provided first.
  LocalJavaBridge& java = world.Provide<JavaBridge, LocalJavaBridge>();
  world.Provide<ConsentPlatform, StandInConsentPlatform>(ConsentFormTemplate, java);
  world.Provide<Links, SystemLinks>();
  world.Provide<Notifications, StandInNotifications>(NotificationBannerTemplate);
  world.Provide<SocialLogin, StandInSocialLogin>(SocialLoginSheetTemplate);
  world.Provide<RemoteConfig, StoredRemoteConfig>(options.remoteConfig);
}

}  // namespace tavora
