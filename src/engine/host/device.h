// What the game can know of the device and the application, and the little that it can ask of them.
#pragma once

#include <string>
#include <string_view>

namespace tavora {

class Storage;

enum class Platform { Desktop, Android, IPhone, WebPlayer };

struct DeviceInfo {
  std::string uniqueId;
  std::string name;
  std::string model;
  std::string operatingSystem;
  std::string operatingSystemFamily;
  std::string processor;
  int processorCount = 0;
  /// Such as "de_DE".
  std::string locale = "en";
  int memoryMegabytes = 0;
  Platform platform = Platform::Desktop;
  bool networkReachable = true;
  /// False under the driver and in tests.
  bool hasWindow = false;

  std::string productName;
  std::string applicationId;
  std::string applicationVersion;

  static constexpr int kNeverSleep = -1;
  int targetFrameRate = 60;
  /// A wider window is drawn at this many pixels across and scaled up; 0 for no limit.
  int widestResolution = 0;
  /// Seconds before the screen may dim.
  int sleepTimeout = 0;
};

DeviceInfo& Device();

/// This machine, with an id that is made at random on the first launch and kept in the data folder.
DeviceInfo DescribeThisDevice(Storage& storage);
/// The same on every machine, so that driven runs repeat.
DeviceInfo DescribeVirtualDevice();
/// Where the system wants an application to keep its data.
std::string UserDataFolder(const char* application);
/// The folder of the running program.
std::string ProgramFolder();
/// Hands a link to the system's browser or mail program, without a shell. False when that fails.
bool OpenInSystem(const std::string& url);
/// Whether the desktop names a program for links of this scheme, such as "market". Answers at once for the web and
/// mail.
bool SystemOpensScheme(std::string_view scheme);

}  // namespace tavora
