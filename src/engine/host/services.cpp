/*
 * Fills the current world with the engine's services in an order set by what needs what: assets
 * first, because the settings are read from them, then the settings, whose fonts and product names
 * go to later services, and the storage before the device, which may be described from it.
 * `options.windowed` chooses between the real device and sound and the virtual ones.
 */
#include "engine/host/services.h"

#include "engine/assets/assets.h"
#include "engine/assets/localization.h"
#include "engine/host/audio.h"
#include "engine/host/device.h"
#include "engine/host/sdl_rasterizer.h"
#include "engine/io/settings.h"
#include "engine/io/storage.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace tavora {
namespace {

struct EngineSettings {
  std::string productName, applicationId, applicationVersion;
  std::vector<std::string> fonts;
  JSON_FIELDS(productName, applicationId, applicationVersion, fonts)
};

class LayoutSystem : public System {
  void AfterFrame() override { layout.Run(Scenes().Root()); }
  TreeLayout layout;
};

EngineSettings ProvideSettings(const EngineOptions& options) {
  const auto defaults = Assets().Read("settings.json");
  if (!defaults) throw std::runtime_error("cannot find the game's assets in " + options.assets.string());
  // Covers the defaults, the overrides and the read of the fields, so a JSON error in each gets
  // the same prefix.
  try {
    auto& settings = World::Current().Provide<Settings>();
    settings.Override(*defaults);
    for (const std::string& text : options.settingsOverrides) settings.Override(text);
    return settings.Read<EngineSettings>();
  } catch (const json::Error& error) {
    throw std::runtime_error(std::string("bad settings: ") + error.what());
  }
}

}  // namespace

void ProvideEngineServices(const EngineOptions& options) {
  World& world = World::Current();
  world.Provide<AssetLibrary>(options.assets);
  const EngineSettings settings = ProvideSettings(options);
  world.Provide<InputSystem>();
  world.Provide<LayoutSystem>();
  Storage& storage = world.Provide<Storage>(options.data);

  auto& device = world.Provide<DeviceInfo>(options.windowed ? DescribeThisDevice(storage)
                                                            : DescribeVirtualDevice(options.environment));
  // Set here for both kinds of device, since the product's identity comes from the settings.
  device.productName = settings.productName;
  device.applicationId = settings.applicationId;
  device.applicationVersion = settings.applicationVersion;

  // Comes after the device, whose locales it is given.
  world.Provide<Localization>(device.locales);
  world.Provide<PictureLibrary>(options.assets / "art");
  ProvideRasterizer(settings.fonts);
  if (options.windowed) return ProvideSoundDevice(options.assets / "sounds");
  world.Provide<AudioOutput>(options.assets / "sounds");
}

}  // namespace tavora
