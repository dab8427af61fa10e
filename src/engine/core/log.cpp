/*
 * Counts, prints and passes on log lines under the world's lock, or prints them straight to
 * standard error when no world exists.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/demangle.h"
#include "engine/core/world.h"

namespace tavora {
namespace {

void Print(LogLevel level, const std::string& line) {
  // Indexed by the level's number, so the order must match `LogLevel`.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.c_str());
}

}  // namespace

void Logger::Write(LogLevel level, const std::string& line) {
  // The mutex is recursive, so a listener that logs from its own callback comes back in here
  // instead of deadlocking.
  const std::lock_guard lock(mutex);
  if (level == LogLevel::Error) ++errorCount;
  if (level >= printFrom) Print(level, line);
  onLine(level, line);
}

void Logger::Listen(const Tracked& owner, std::function<void(LogLevel, const std::string&)> listener) {
  const std::lock_guard lock(mutex);
  onLine.Subscribe(owner, std::move(listener));
}

void WriteLog(LogLevel level, const std::string& line) {
  if (World::Exists()) return World::Current().log.Write(level, line);
  Print(level, line);
}

void LogException(const std::exception& error, const char* where) {
  LogError("Exception in {}: {}", Demangled(where), error.what());
}

}  // namespace tavora
