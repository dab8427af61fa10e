#include "sdk/samples/test_benches.h"

#include "engine/host/device.h"
#include "engine/io/storage.h"
#include "engine/ui/input.h"
#include "sdk/analytics/timers.h"
#include "sdk/analytics/vek_analytics.h"
#include "sdk/samples/main_sample_controller.h"
#include "sdk/wire/login_models.h"

namespace tavora::vek {

void VekDurationSample::Awake() { LogInfo("{}", DataFolder().Folder().string()); }

void VekDurationSample::OnApplicationPause(bool paused) {
  LogInfo("OnApplicationPause: {}", paused ? "True" : "False");
}

void VekDurationSample::Update() {
  if (Input().KeyPressed("S")) return LogTask(TaskQuestStatus::start);
  if (Input().KeyPressed("C")) return LogTask(TaskQuestStatus::candone);
  if (Input().KeyPressed("E")) return LogTask(TaskQuestStatus::done);
}

void VekDurationSample::LogTask(TaskQuestStatus status) const {
  const std::string& task = taskNames.front();
  VekAnalytics::TaskQuestLog(currentLevel, task, 1, status, "", "", "");
  if (status == TaskQuestStatus::start) return LogInfo("Start Quest: {}", task);
  LogInfo("Done Quest: {0} - {1}s", task, VekTaskQuestDuration::GetTaskDuration(task));
}

void TestEventBatch::Start() { Prefs().DeleteAll(); }

void TestEventBatch::Login() { ConfigureAndLogIn(); }

void TestEventBatch::SendEvent() {
  for (const auto status : {LevelTrackingStatus::start, LevelTrackingStatus::win})
    VekAnalytics::LevelLog("1_1_1", status, "A", "2", "");
}

void Test::Start() {
  LogInfo("deviceName: {}", LoginInfo::GetDeviceName());
  LogInfo("deviceModel: {}", LoginInfo::GetDeviceModel());
  LogInfo("deviceType: {0}", LoginInfo::GetDeviceType());
  LogInfo("deviceUniqueIdentifier: {}", Device().uniqueId);
  LogInfo("operatingSystem: {}", Device().operatingSystem);
  LogInfo("operatingSystemFamily: {0}", LoginInfo::GetOperatingSystemFamily());
  LogInfo("processorType: {}", LoginInfo::GetProcessorType());
  LogInfo("processorCount: {0}", LoginInfo::GetProcessorCount());
  LogInfo("systemMemorySize: {0}", LoginInfo::GetSystemMemorySize());
}

}  // namespace tavora::vek
