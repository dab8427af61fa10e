// What a login sends, and what the back-end answers.
#pragma once

#include <cstdint>
#include <string>

namespace tavora::vek {

inline constexpr const char* kSdkVersion = "1.2.1.1";

/// The description of the device and the application.
struct LoginInfo {
  /// The values of `os`.
  static constexpr int kOsOther = 1;
  static constexpr int kOsIPhone = 2;
  static constexpr int kOsWeb = 3;

  /// Blank. The other constructors fill the record from the device.
  LoginInfo() = default;
  explicit LoginInfo(const std::string& appId);
  LoginInfo(const std::string& appId, int os);
  LoginInfo(const std::string& appId, std::string deviceId, std::string version, int os, std::string pkName);

  bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

  static int GetOS();
  static std::string GetDeviceId();
  static std::string GetDeviceName();
  static std::string GetDeviceModel();
  static std::string GetDeviceType();
  static std::string GetOperatingSystemFamily();
  static std::string GetProcessorType();
  static int GetProcessorCount();
  /// In megabytes.
  static int GetSystemMemorySize();

  std::string appId;
  std::string deviceId;
  std::string version;
  int os = 0;
  std::string pkName;
  std::string sdkVersion = kSdkVersion;
  std::string deviceName;
  std::string deviceModel;
  std::string deviceType;
  std::string operatingSystemFamily;
  std::string processorType;
  int processorCount = 0;
  int systemMemorySize = 0;
};

struct LoginResponse {
  std::string accessToken;
  /// In ticks.
  std::int64_t utcTime = 0;
  std::string userId;
  int logBatchSize = 0;
  int delayTimeSendScore = 0;
  int delaySendTimePlay = 0;
  bool isTest = false;
  bool isNew = false;
  bool allowTracking = false;
};

}  // namespace tavora::vek
