// The data folder. Files staged during a frame reach the disk together with the preferences, all or none, since one
// claim or purchase changes several of them in any order.
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace tavora {

/// A stored file that cannot be what the game wrote: larger than any it writes, not a file at all, or one that cannot
/// be read for any reason but that it is missing.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Why commits fail, as far as the player can do something about it.
enum class SavingFault {
  DiskFull,
  /// The folder or its file system refuses writes.
  ReadOnly,
  Other,
};

class Storage : public System {
 public:
  /// Takes the folder, finishes a commit that a kill interrupted, and reads the preferences.
  explicit Storage(Path folder);

  const Path& Folder() const { return folder; }
  /// A staged file reads as it will be written. Throws `DamagedFile`.
  std::optional<std::string> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  /// Asks for a commit at the end of this frame; `contents` is called then, so later changes are included.
  void Stage(const std::string& name, std::function<std::string()> contents);
  /// Deletes a file at once, along with anything staged for it. A failure is logged.
  void Remove(const std::string& name);
  /// Moves a file that cannot be used aside as "<name>.damaged", or "<name>.2.damaged" and on when that is taken, with
  /// a warning that says why and what took its place. A link is kept as the link. A failure is logged.
  void KeepDamaged(const std::string& name, std::string_view reason, std::string_view replacement,
                   LogLevel level = LogLevel::Warning);
  /// Runs `action` once everything changed so far is safely on the disk.
  void AfterCommit(Action action);
  /// Commits now. A failure is logged, and what was staged is tried again shortly.
  void Commit();

  Disk disk;
  Preferences prefs;
  /// Raised once a launch, when commits keep failing, so that the player can be told that play is not being kept, and
  /// why.
  Event<SavingFault> onSavingFails;

 private:
  void AfterFrame() override;
  void Suspend() override { Commit(); }
  void WriteTogether(const std::map<std::string, std::string>& files);
  void FinishMarkedCommit();
  void RemoveHalfWritten();
  std::string FreeDamagedName(const std::string& name) const;
  void LoadPreferences();
  void MoveAsideUnlessFile(const std::string& name);
  void NoteFailure(const std::exception& error);

  Path folder;
  FolderLock lock;
  std::map<std::string, std::function<std::string()>> staged;
  std::vector<Action> afterCommit;
  int committedRevision = 0;
  double retryTime = 0;
  int failuresInARow = 0;
  bool toldOfFailures = false;
};

inline Storage& DataFolder() { return Service<Storage>(); }

}  // namespace tavora
