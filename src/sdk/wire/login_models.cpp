/*
 * Fills a login record from the host's device description. The shorter constructors delegate to
 * the longest, which takes the identity fields from its caller and reads the hardware fields
 * through the static getters.
 */
#include "sdk/wire/login_models.h"

#include "engine/core/strings.h"
#include "engine/host/device.h"

namespace tavora::vek {

LoginInfo::LoginInfo(const std::string& appId) : LoginInfo(appId, GetOS()) {}

LoginInfo::LoginInfo(const std::string& appId, int os)
    : LoginInfo(appId, GetDeviceId(), Device().applicationVersion, os, os == kOsWeb ? "" : Device().applicationId) {}

// Inside the initialisers the names mean the parameters, so `Trim(appId)` reads the argument. An
// id that trims to nothing makes `IsValid` false.
LoginInfo::LoginInfo(const std::string& appId, std::string deviceId, std::string version, int os, std::string pkName)
    : appId(Trim(appId)),
      deviceId(std::move(deviceId)),
      version(std::move(version)),
      os(os),
      pkName(std::move(pkName)),
      deviceName(GetDeviceName()),
      deviceModel(GetDeviceModel()),
      deviceType(GetDeviceType()),
      operatingSystemFamily(GetOperatingSystemFamily()),
      processorType(GetProcessorType()),
      processorCount(GetProcessorCount()),
      systemMemorySize(GetSystemMemorySize()) {}

// Android has no value of its own and is sent as `kOsOther`, 1.
int LoginInfo::GetOS() {
  if (Device().platform == Platform::IPhone) return kOsIPhone;
  return Device().platform == Platform::WebPlayer ? kOsWeb : kOsOther;
}

std::string LoginInfo::GetDeviceId() { return Device().uniqueId; }

std::string LoginInfo::GetDeviceName() { return Device().name; }

std::string LoginInfo::GetDeviceModel() { return Device().model; }

// The web player counts as "Desktop" too, as does every platform but the two named here.
std::string LoginInfo::GetDeviceType() {
  const Platform platform = Device().platform;
  return platform == Platform::Android || platform == Platform::IPhone ? "Handheld" : "Desktop";
}

std::string LoginInfo::GetOperatingSystemFamily() { return Device().operatingSystemFamily; }

std::string LoginInfo::GetProcessorType() { return Device().processor; }

int LoginInfo::GetProcessorCount() { return Device().processorCount; }

int LoginInfo::GetSystemMemorySize() { return Device().memoryMegabytes; }

}  // namespace tavora::vek
