// The remote-configuration store, and a stand-in that fetches a JSON object from a file or an address.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/routine.h"

namespace tavora {

enum class DependencyStatus { Available, Unavailable };

struct TaskResult {
  enum class Status { Completed, Faulted, Cancelled };
  Status status = Status::Completed;
  std::string error;
};

/// Callbacks come on the main thread, in a later frame.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void Fetch(std::function<void(const TaskResult&)> done) = 0;
  /// Begins to make what was fetched the active values, and returns at once.
  virtual void Activate() = 0;
  /// Empty for a key that has no active value.
  virtual std::string GetString(const std::string& key) const = 0;
};

/// Fetches from the setting "remoteConfig". What one launch activates, the next one finds active: tables never
/// change under a running game.
class StoredRemoteConfig : public RemoteConfig {
 public:
  /// `activeNow`, a JSON object, stands in for the stored values. Throws when it is none.
  explicit StoredRemoteConfig(const std::optional<std::string>& activeNow);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void Fetch(std::function<void(const TaskResult&)> done) override;
  void Activate() override;
  std::string GetString(const std::string& key) const override;

  /// A test makes the service unavailable through this.
  DependencyStatus dependencies = DependencyStatus::Available;

 private:
  Routine Download(std::function<void(const TaskResult&)> done);
  TaskResult Accept(const std::optional<std::string>& text);

  std::string source;
  std::map<std::string, std::string> active;
  std::optional<std::string> fetched;
};

}  // namespace tavora
