// A set of named stopwatches on the core object's seconds counter, so that only the application's running time counts.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tavora::vek {

enum class VekDurationMode { MultipleKey = 1, SingleKey };

/// With `hasSave`, the times are written to the preference `keyData` on pause and quit, and run on after a launch.
class VekDuration {
 public:
  using Key = std::string;

  VekDuration(std::string keyData, VekDurationMode mode, bool hasSave)
      : mode(mode), keyData(std::move(keyData)), hasSave(hasSave) {}
  virtual ~VekDuration() = default;

  /// From 0. In `SingleKey` mode every other key is dropped.
  void Start(const Key& key);
  /// Whole seconds; 0 for an unknown key.
  virtual int GetDuration(const Key& key);
  /// Reads the key and forgets it.
  int End(const Key& key);
  void Set(const Key& key, int seconds);
  bool Exist(const Key& key) const;
  void RemoveKey(const Key& key);
  void ClearAll();

  virtual void OnLoadGame() { LoadDataFromCache(); }
  virtual void OnAppPause(bool pause);
  void OnAppQuit() { SaveAllData(); }

 private:
  void InitStartTime();
  void InitStartTime(const Key& key);
  void LoadDataFromCache();
  /// Stops every key, and saves.
  void SaveAllData();
  void SaveData() const;

  /// The seconds gathered before each key's present run.
  std::map<Key, float> duration;
  std::vector<Key> keys;
  /// The counter when each running key's run began.
  std::map<Key, float> dictStartTime;
  VekDurationMode mode;
  std::string keyData;
  bool hasSave;
};

}  // namespace tavora::vek
