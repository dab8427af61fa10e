// Three small test benches: task durations, event batches and the device's description.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "sdk/analytics/analytics_types.h"

namespace tavora::vek {

/// S starts the first task, C says that it can be done, and E ends it.
class VekDurationSample : public Component {
 public:
  std::string currentLevel = "1";
  std::vector<std::string> taskNames{"quest_1", "quest_2", "quest_3"};

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void LogTask(TaskQuestStatus status) const;
};

/// Deletes every preference when it starts.
class TestEventBatch : public Component {
 public:
  static void Login();
  static void SendEvent();

 private:
  void Start() override;
};

/// Logs what the SDK knows of the device.
class Test : public Component {
  void Start() override;
};

}  // namespace tavora::vek
