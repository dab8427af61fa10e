/*
 * Describes the real machine, or a fixed virtual one, as a DeviceInfo, and asks the desktop for
 * folders and link handling. Both descriptions get their languages through LocalesOf, which reads
 * variables through a callback, so that the process environment and a given map follow the same
 * rules. Only the real description uses storage, for an id that has to last between launches.
 */
#include "engine/host/device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/core/strings.h"
#include "engine/host/sdl.h"
#include "engine/io/storage.h"

namespace tavora {
namespace {

constexpr const char* kDeviceIdFile = "device_id";

std::string ReadDeviceId(Storage& storage) {
  try {
    // Trimming takes off the line end that StoredDeviceId writes after the id.
    return std::string(Trim(storage.Read(kDeviceIdFile).value_or("")));
  } catch (const DamagedFile& error) {
    // After this the caller makes an id just as on a first launch.
    storage.KeepDamaged(kDeviceIdFile, error.what(), "a new id");
    return "";
  }
}

std::string StoredDeviceId(Storage& storage) {
  std::string id = ReadDeviceId(storage);
  if (!id.empty()) return id;
  std::random_device entropy;
  // The first draw is widened to 64 bits before the shift, so the two draws fill the upper and
  // lower halves of the seed.
  id = Random(std::uint64_t{entropy()} << 32 | entropy()).Guid();
  storage.Stage(kDeviceIdFile, [id] { return id + "\n"; });
  return id;
}

bool NamesALanguage(std::string_view locale) {
  // The encoding or modifier is cut off before comparing, so "C.UTF-8" counts as "C" and
  // "de_DE.UTF-8" as "de_DE".
  const std::string_view language = locale.substr(0, locale.find_first_of(".@"));
  return !language.empty() && language != "C" && language != "POSIX";
}

// This SDL reads only LANG and LANGUAGE, and LANG first; a phone's tells it the system's settings, which come after
// the environment's here.
std::vector<std::string> SystemLocales() {
  std::vector<std::string> found = LocalesOf([](const char* name) { return std::getenv(name); });
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // SDL ends its array with an entry that has no language. The country may be null, and then the
  // language stands alone.
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
    found.push_back(locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language);
  return found;
}

// What a program prints, or nothing when it cannot be started or fails.
std::string OutputOf(std::vector<std::string> arguments) {
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that becomes its standard output
  // does not inherit the flag.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, the loop below would never see the end of the output.
  // Reading everything before waitpid lets a child that fills the pipe go on and finish.
  close(pipeEnds[1]);
  std::string output;
  char buffer[256];
  for (ssize_t got; started && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
  close(pipeEnds[0]);
  int status = 0;
  // The wait is skipped when nothing started, because a process id of 0 would wait for any child
  // in the process group.
  if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return output;
}

std::string TakeText(char* text) {
  const Owned<char, SDL_free> owned(Checked(text, "cannot find a folder"));
  return owned.get();
}

}  // namespace

DeviceInfo& Device() { return Service<DeviceInfo>(); }

std::vector<std::string> LocalesOf(const std::function<const char*(const char*)>& variable) {
  std::vector<std::string> locales;
  if (const char* list = variable("LANGUAGE"))
    for (std::string& locale : Split(list, ':'))
      if (NamesALanguage(locale)) locales.push_back(std::move(locale));
  // The first variable that is set ends the search even if it names no language: LC_ALL=C hides
  // LANG=fr_FR. Accepted locales keep their suffix.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = variable(name);
    if (!locale || !*locale) continue;
    if (NamesALanguage(locale)) locales.emplace_back(locale);
    break;
  }
  return locales;
}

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
  device.locales = SystemLocales();
  device.memoryMegabytes = SDL_GetSystemRAM();
  device.hasWindow = true;
  return device;
}

DeviceInfo DescribeVirtualDevice(const Environment& environment) {
  DeviceInfo device;
  device.locales = LocalesOf([&](const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  });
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

// Apart from the three known schemes, this blocks until a child process ends. For "market" it asks
// about x-scheme-handler/market; blank output, a failure or an absent xdg-mime all give false.
bool SystemOpensScheme(std::string_view scheme) {
  for (const std::string_view known : {"http", "https", "mailto"})
    if (scheme == known) return true;
  // The link opener asks the same registry; a scheme that it names no program for goes nowhere.
  return !Trim(OutputOf({"xdg-mime", "query", "default", fmt::format("x-scheme-handler/{}", scheme)})).empty();
}

}  // namespace tavora
