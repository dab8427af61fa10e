#include "engine/host/device.h"

#include <sys/utsname.h>

#include <random>

#include "engine/core/strings.h"
#include "engine/host/sdl.h"
#include "engine/io/storage.h"

namespace tavora {
namespace {

constexpr const char* kDeviceIdFile = "device_id";

std::string ReadDeviceId(Storage& storage) {
  try {
    return std::string(Trim(storage.Read(kDeviceIdFile).value_or("")));
  } catch (const DamagedFile& error) {
    storage.KeepDamaged(kDeviceIdFile, error.what(), "a new id");
    return "";
  }
}

std::string StoredDeviceId(Storage& storage) {
  std::string id = ReadDeviceId(storage);
  if (!id.empty()) return id;
  std::random_device entropy;
  id = Random(std::uint64_t{entropy()} << 32 | entropy()).Guid();
  storage.Stage(kDeviceIdFile, [id] { return id + "\n"; });
  return id;
}

std::string SystemLocale() {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  if (!locales || !locales->language) return "en";
  return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

std::string TakeText(char* text) {
  const Owned<char, SDL_free> owned(Checked(text, "cannot find a folder"));
  return owned.get();
}

}  // namespace

DeviceInfo& Device() { return Service<DeviceInfo>(); }

DeviceInfo DescribeThisDevice(Storage& storage) {
  utsname system{};
  uname(&system);
  DeviceInfo device;
  device.uniqueId = StoredDeviceId(storage);
  device.model = fmt::format("{} {}", SDL_GetPlatform(), system.machine);
  device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  device.operatingSystemFamily = SDL_GetPlatform();
  device.name = system.nodename;
  device.processor = system.machine;
  device.processorCount = SDL_GetCPUCount();
  device.locale = SystemLocale();
  device.memoryMegabytes = SDL_GetSystemRAM();
  device.hasWindow = true;
  return device;
}

DeviceInfo DescribeVirtualDevice() {
  DeviceInfo device;
  device.uniqueId = "virtual-device";
  device.model = "Virtual device";
  device.operatingSystem = "None";
  device.operatingSystemFamily = "Other";
  device.name = "Driver";
  device.processor = "Virtual";
  device.processorCount = 4;
  device.memoryMegabytes = 4096;
  return device;
}

std::string UserDataFolder(const char* application) { return TakeText(SDL_GetPrefPath(nullptr, application)); }

std::string ProgramFolder() { return TakeText(SDL_GetBasePath()); }

bool OpenInSystem(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace tavora
