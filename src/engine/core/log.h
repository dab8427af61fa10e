// The log, and the guard that turns an exception into a log line so that it ends one callback and not the game.
#pragma once

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <string>

#include "engine/core/event.h"

namespace tavora {

enum class LogLevel { Info, Warning, Error };

/// Safe on any thread; `onLine` is raised on the thread that logged.
class Logger {
 public:
  void Write(LogLevel level, const std::string& line);
  void Listen(const Tracked& owner, std::function<void(LogLevel, const std::string&)> listener);
  int ErrorCount() const { return errorCount; }

  /// Lines below this level are not printed on standard error; listeners hear them all the same.
  std::atomic<LogLevel> printFrom = LogLevel::Info;

 private:
  std::recursive_mutex mutex;
  Event<LogLevel, const std::string&> onLine;
  std::atomic<int> errorCount = 0;
};

/// Writes to the current world's log, or to standard error where there is no world.
void WriteLog(LogLevel level, const std::string& line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void LogException(const std::exception& error, const char* where);

/// Runs `callback`; an exception that escapes it is logged as an error. `where` may be a mangled type name.
void Guarded(const char* where, auto&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogException(error, where);
  }
}

}  // namespace tavora
