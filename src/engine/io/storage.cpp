#include "engine/io/storage.h"

#include "engine/core/strings.h"
#include "engine/io/json.h"

namespace tavora {
namespace {

constexpr const char* kPreferencesFile = "prefs.json";
// Lists the files of a commit. From the moment it exists the commit counts, and anyone may finish it.
constexpr const char* kMarkerFile = "commit";
constexpr const char* kPendingSuffix = ".new";
constexpr double kRetrySeconds = 5;

bool IsPresent(const Path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

Storage::Storage(Path dataFolder) : folder(std::move(dataFolder)), lock(folder) {
  FinishMarkedCommit();
  LoadPreferences();
}

void Storage::LoadPreferences() {
  if (!Exists(kPreferencesFile)) return;
  try {
    prefs.FromJson(Read(kPreferencesFile).value_or(""));
  } catch (const json::Error& error) {
    LogWarning("Cannot read the preferences: {}", error.what());
    KeepDamaged(kPreferencesFile);
  }
}

std::optional<std::string> Storage::Read(const std::string& name) const {
  const auto pending = staged.find(name);
  return pending != staged.end() ? pending->second() : ReadFile(folder / name);
}

bool Storage::Exists(const std::string& name) const { return staged.contains(name) || IsPresent(folder / name); }

void Storage::Stage(const std::string& name, std::function<std::string()> contents) {
  staged[name] = std::move(contents);
}

void Storage::Remove(const std::string& name) {
  staged.erase(name);
  Guarded("removing a file", [&] { disk.Remove(folder / name); });
}

void Storage::KeepDamaged(const std::string& name) {
  Guarded("keeping a damaged file", [&] {
    const Path kept = folder / (name + ".damaged");
    if (const auto bytes = ReadFile(folder / name)) return disk.Replace(kept, *bytes);
    if (IsPresent(folder / name)) disk.Rename(folder / name, kept);
  });
}

void Storage::AfterCommit(Action action) { afterCommit.push_back(std::move(action)); }

void Storage::AfterFrame() {
  if (Time().realNow >= retryTime) Commit();
}

void Storage::Commit() {
  try {
    std::map<std::string, std::string> files;
    for (const auto& [name, contents] : staged) files[name] = contents();
    if (prefs.Revision() != committedRevision) files[kPreferencesFile] = prefs.ToJson();
    if (!files.empty()) WriteTogether(files);
  } catch (const std::exception& error) {
    retryTime = Time().realNow + kRetrySeconds;
    return LogError("Saving failed: {}", error.what());
  }
  staged.clear();
  committedRevision = prefs.Revision();
  for (const Action& action : std::exchange(afterCommit, {})) Guarded("an action after a save", action);
}

void Storage::WriteTogether(const std::map<std::string, std::string>& files) {
  // An earlier commit that failed after its marker must not have its files mixed with these.
  FinishMarkedCommit();
  if (files.size() == 1) return disk.Replace(folder / files.begin()->first, files.begin()->second);
  std::string names;
  for (const auto& [name, bytes] : files) {
    disk.Write(folder / (name + kPendingSuffix), bytes);
    names += name + "\n";
  }
  disk.Replace(folder / kMarkerFile, names);
  FinishMarkedCommit();
}

void Storage::FinishMarkedCommit() {
  const auto names = ReadFile(folder / kMarkerFile);
  if (!names) return;
  for (const std::string& line : Split(*names, '\n')) {
    const std::string name = Path(line).filename();
    const Path pending = folder / (name + kPendingSuffix);
    if (!name.empty() && IsPresent(pending)) disk.Rename(pending, folder / name);
  }
  disk.SyncFolder(folder);
  disk.Remove(folder / kMarkerFile);
  disk.SyncFolder(folder);
}

}  // namespace tavora
