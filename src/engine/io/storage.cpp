#include "engine/io/storage.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/strings.h"
#include "engine/io/json.h"

namespace tavora {
namespace {

constexpr const char* kPreferencesFile = "prefs.json";
// Lists the files of a commit. From the moment it exists the commit counts, and anyone may finish it.
constexpr const char* kMarkerFile = "commit";
constexpr const char* kPendingSuffix = ".new";
constexpr const char* kDamagedSuffix = ".damaged";
constexpr double kRetrySeconds = 5;
// No file that the game writes comes near this. A larger one is damage, and reading it would stall the start.
constexpr std::uintmax_t kLargestFileBytes = 16 << 20;
// Failed commits in a row that are no passing fault, after which the player hears that play is not being kept.
constexpr int kFailuresBeforeNotice = 3;

// A link counts as present even when it leads nowhere: it is what stands under that name.
bool IsPresent(const Path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// A missing file passes. Any other reason not to read it is damage, a link to nothing or to itself included: taken for
// a missing file, it would silently hand over to the backup and lose what it held.
void CheckIsFile(const Path& path) {
  if (!IsPresent(path)) return;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error == std::errc::no_such_file_or_directory) throw DamagedFile("it is a link to nothing");
  if (error) throw DamagedFile(fmt::format("it cannot be opened: {}", error.message()));
  if (!std::filesystem::is_regular_file(status)) throw DamagedFile("it is not a file");
  if (std::filesystem::file_size(path, error) > kLargestFileBytes)
    throw DamagedFile(fmt::format("it is larger than {} MiB", kLargestFileBytes >> 20));
}

SavingFault FaultOf(const std::exception& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  if (!system) return SavingFault::Other;
  switch (system->code().value()) {
    case ENOSPC:
    case EDQUOT:
      return SavingFault::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
      return SavingFault::ReadOnly;
    default:
      return SavingFault::Other;
  }
}

// What a commit leaves only while it runs: a file being written, or one written for a commit whose marker never came.
bool IsHalfWritten(const std::string& name) {
  return name.ends_with(Disk::kTemporarySuffix) || name.ends_with(kPendingSuffix);
}

}  // namespace

Storage::Storage(Path dataFolder) : folder(std::move(dataFolder)), lock(folder) {
  FinishMarkedCommit();
  RemoveHalfWritten();
  LoadPreferences();
}

// The folder is this process's alone, and what a marked commit needed has been renamed, so any such file is left over
// from a kill or a full disk and would otherwise lie there for good.
void Storage::RemoveHalfWritten() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    if (IsHalfWritten(name)) Guarded("removing a half-written file", [&] { disk.Remove(entry.path()); });
  }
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
  if (!IsPresent(folder / name)) return std::nullopt;
  std::optional<std::string> bytes = ReadFile(folder / name);
  if (!bytes) throw DamagedFile(fmt::format("it cannot be read: {}", std::strerror(errno)));
  return bytes;
}

bool Storage::Exists(const std::string& name) const { return staged.contains(name) || IsPresent(folder / name); }

void Storage::Stage(const std::string& name, std::function<std::string()> contents) {
  staged[name] = std::move(contents);
}

void Storage::Remove(const std::string& name) {
  staged.erase(name);
  Guarded("removing a file", [&] { disk.Remove(folder / name); });
}

// A second damage must not overwrite what the first left: each copy may be the one that someone needs.
std::string Storage::FreeDamagedName(const std::string& name) const {
  std::string kept = name + kDamagedSuffix;
  for (int number = 2; IsPresent(folder / kept); ++number) kept = fmt::format("{}.{}{}", name, number, kDamagedSuffix);
  return kept;
}

void Storage::KeepDamaged(const std::string& name, std::string_view reason, std::string_view replacement,
                          LogLevel level) {
  const std::string kept = FreeDamagedName(name);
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
  // Most frames change nothing, and every frame ends with a commit.
  if (staged.empty() && afterCommit.empty() && prefs.Revision() == committedRevision) return;
  try {
    std::map<std::string, std::string> files;
    for (const auto& [name, contents] : staged) files[name] = contents();
    if (prefs.Revision() != committedRevision) files[kPreferencesFile] = prefs.ToJson();
    if (!files.empty()) WriteTogether(files);
  } catch (const std::exception& error) {
    retryTime = Time().realNow + kRetrySeconds;
    return NoteFailure(error);
  }
  if (std::exchange(failuresInARow, 0) > 0) LogInfo("Saving works again");
  staged.clear();
  committedRevision = prefs.Revision();
  for (const Action& action : std::exchange(afterCommit, {})) Guarded("an action after a save", action);
}

// A full disk or a read-only folder would otherwise fill the log every few seconds.
void Storage::NoteFailure(const std::exception& error) {
  if (failuresInARow++ == 0) LogError("Saving failed: {}", error.what());
  if (failuresInARow < kFailuresBeforeNotice || std::exchange(toldOfFailures, true)) return;
  onSavingFails(FaultOf(error));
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
