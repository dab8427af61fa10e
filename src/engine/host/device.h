// What the game can know of the device and the application, and the little that it can ask of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
  /// The languages that the player reads, most preferred first, such as "de_DE".
  std::vector<std::string> locales;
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

/// The variables that name the player's languages, in the order in which the system's own programs read them.
inline constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
using Environment = std::map<std::string, std::string>;

/// The locales that an environment names, most preferred first: the list in LANGUAGE, then the first of LC_ALL,
/// LC_MESSAGES and LANG that is set. "C" and "POSIX" name no language.
std::vector<std::string> LocalesOf(const std::function<const char*(const char*)>& variable);

/// This machine, with an id that is made at random on the first launch and kept in the data folder.
DeviceInfo DescribeThisDevice(Storage& storage);
/// The same on every machine, so that driven runs repeat, but for the languages that `environment` names.
DeviceInfo DescribeVirtualDevice(const Environment& environment = {});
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
