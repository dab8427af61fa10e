/*
 * Reads a string through the Java bridge, looking up the plug-in and the activity on first use and
 * keeping both in the world's state for later calls. A missing handle and a `std::exception` both
 * lead to the last line, which returns the caller's default.
 */
#include "economy/ads/player_prefs_native.h"

#include "engine/core/world.h"
#include "platform/java_bridge.h"

namespace tavora::Ot::Utils::PlayerPrefsNative {
namespace {

constexpr const char* kPluginClass = "com.ostrel.utility.PlayerPrefsNativeAndroid";

struct Handles {
  std::optional<JavaObject> plugin, activity;
};

}  // namespace

std::string GetString(const std::string& key, const std::string& valueDefault) {
  try {
    JavaBridge& java = Service<JavaBridge>();
    auto& [plugin, activity] = WorldState<Handles>();
    // Each handle is looked up on its own, so a call after a partial failure asks only for the one
    // still missing.
    if (!plugin) plugin = java.PluginInstance(kPluginClass);
    if (!activity) activity = java.CurrentActivity();
    if (plugin && activity) {
      std::string value = java.GetString(*plugin, *activity, key, valueDefault);
      LogInfo("SharePref {} : {}", key, value);
      return value;
    }
    LogInfo("remainMemory nullllll");
  } catch (const std::exception& error) {
    LogError("PlayerPrefsNative GetString is error: {}\nwhile reading {}", error.what(), key);
  }
  return valueDefault;
}

}  // namespace tavora::Ot::Utils::PlayerPrefsNative
