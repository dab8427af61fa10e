// The data folder. Files staged during a frame reach the disk together with the preferences, all or none, since one
// claim or purchase changes several of them in any order.
#pragma once

#include <map>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"

namespace tavora {

class Storage : public System {
 public:
  /// Takes the folder, finishes a commit that a kill interrupted, and reads the preferences.
  explicit Storage(Path folder);

  const Path& Folder() const { return folder; }
  /// A staged file reads as it will be written.
  std::optional<std::string> Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  /// Asks for a commit at the end of this frame; `contents` is called then, so later changes are included.
  void Stage(const std::string& name, std::function<std::string()> contents);
  /// Deletes a file at once, along with anything staged for it. A failure is logged.
  void Remove(const std::string& name);
  /// Keeps a copy of a file that cannot be used as "<name>.damaged". A failure is logged.
  void KeepDamaged(const std::string& name);
  /// Runs `action` once everything changed so far is safely on the disk.
  void AfterCommit(Action action);
  /// Commits now. A failure is logged, and what was staged is tried again shortly.
  void Commit();

  Disk disk;
  Preferences prefs;

 private:
  void AfterFrame() override;
  void Suspend() override { Commit(); }
  void WriteTogether(const std::map<std::string, std::string>& files);
  void FinishMarkedCommit();
  void LoadPreferences();

  Path folder;
  FolderLock lock;
  std::map<std::string, std::function<std::string()>> staged;
  std::vector<Action> afterCommit;
  int committedRevision = 0;
  double retryTime = 0;
};

inline Storage& DataFolder() { return Service<Storage>(); }

}  // namespace tavora
