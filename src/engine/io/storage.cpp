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
// No file that the game writes comes near this. A larger one is damage, and reading it would stall the start.
constexpr std::uintmax_t kLargestFileBytes = 16 << 20;
// Failed commits in a row that are no passing fault, after which the player hears that play is not being kept.
constexpr int kFailuresBeforeNotice = 3;

bool IsPresent(const Path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// A missing file passes.
void CheckIsFile(const Path& path) {
  std::error_code ignored;
  const auto status = std::filesystem::status(path, ignored);
  if (!std::filesystem::exists(status)) return;
  if (!std::filesystem::is_regular_file(status)) throw DamagedFile("it is not a file");
  if (std::filesystem::file_size(path, ignored) > kLargestFileBytes)
    throw DamagedFile(fmt::format("it is larger than {} MiB", kLargestFileBytes >> 20));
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
  } catch (const std::runtime_error& error) {
    KeepDamaged(kPreferencesFile, error.what(), "empty preferences");
  }
}

std::optional<std::string> Storage::Read(const std::string& name) const {
  const auto pending = staged.find(name);
  if (pending != staged.end()) return pending->second();
  CheckIsFile(folder / name);
  return ReadFile(folder / name);
}

bool Storage::Exists(const std::string& name) const { return staged.contains(name) || IsPresent(folder / name); }

void Storage::Stage(const std::string& name, std::function<std::string()> contents) {
  staged[name] = std::move(contents);
}

void Storage::Remove(const std::string& name) {
  staged.erase(name);
  Guarded("removing a file", [&] { disk.Remove(folder / name); });
}

void Storage::KeepDamaged(const std::string& name, std::string_view reason, std::string_view replacement,
                          LogLevel level) {
  const std::string kept = name + ".damaged";
  WriteLog(level, fmt::format("{} cannot be used ({}): it is kept as {}, and {} took its place", name, reason, kept,
                              replacement));
  Guarded("keeping a damaged file", [&] {
    if (IsPresent(folder / name)) disk.Rename(folder / name, folder / kept);
  });
}

// A folder standing where a commit writes a file would make every commit fail.
void Storage::MoveAsideUnlessFile(const std::string& name) {
  std::error_code ignored;
  const auto status = std::filesystem::status(folder / name, ignored);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    KeepDamaged(name, "it is not a file", "a new file");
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
    return NoteFailure(error.what());
  }
  if (std::exchange(failuresInARow, 0) > 0) LogInfo("Saving works again");
  staged.clear();
  committedRevision = prefs.Revision();
  for (const Action& action : std::exchange(afterCommit, {})) Guarded("an action after a save", action);
}

// A full disk or a read-only folder would otherwise fill the log every few seconds.
void Storage::NoteFailure(const std::string& reason) {
  if (failuresInARow++ == 0) LogError("Saving failed: {}", reason);
  if (failuresInARow < kFailuresBeforeNotice || std::exchange(toldOfFailures, true)) return;
  onSavingFails();
}

void Storage::WriteTogether(const std::map<std::string, std::string>& files) {
  // An earlier commit that failed after its marker must not have its files mixed with these.
  FinishMarkedCommit();
  for (const auto& [name, bytes] : files)
    for (const std::string& needed : {name, name + kPendingSuffix, name + Disk::kTemporarySuffix})
      MoveAsideUnlessFile(needed);
  for (const std::string& needed : {std::string(kMarkerFile), kMarkerFile + std::string(Disk::kTemporarySuffix)})
    MoveAsideUnlessFile(needed);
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
  std::optional<std::string> names;
  try {
    names = Read(kMarkerFile);
  } catch (const DamagedFile& error) {
    return KeepDamaged(kMarkerFile, error.what(), "the last finished commit");
  }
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
