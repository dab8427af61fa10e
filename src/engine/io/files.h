// Reading files, and changing them so that a kill or a full disk leaves the earlier contents whole.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavora {

using Path = std::filesystem::path;

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Every change of a file goes through here, so that tests can fail or cut short any one step.
/// All operations throw `std::system_error`.
class Disk {
 public:
  /// Writes and flushes to the device. Not atomic.
  void Write(const Path& path, std::string_view bytes);
  void Rename(const Path& from, const Path& to);
  /// A missing file is fine.
  void Remove(const Path& path);
  void SyncFolder(const Path& folder);
  /// Writes a temporary file, `path` with this suffix, and renames it over `path`.
  void Replace(const Path& path, std::string_view bytes);
  static constexpr const char* kTemporarySuffix = ".tmp";

  /// Called before each step with its name; a test throws from it, or ends the process.
  std::function<void(std::string_view step)> beforeStep;

 private:
  void Step(std::string_view name, const Path& path, const std::function<bool()>& attempt);
};

/// Holds a folder for this process alone.
class FolderLock {
 public:
  /// Creates the folder when it is missing. Throws when another process holds it.
  explicit FolderLock(const Path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor;
};

}  // namespace tavora
