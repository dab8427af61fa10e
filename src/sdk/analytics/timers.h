// The SDK's seven timers: levels, mini-game levels, tasks, the session, the whole play time and two stopwatches.
#pragma once

#include "engine/core/world.h"
#include "sdk/analytics/vek_duration.h"

namespace tavora::vek {

/// The timers exist once in a world, from their first use.
template <class T>
struct SingleTimer {
  static T& GetInstance() { return WorldState<T>(); }
};

struct VekLevelDuration : VekDuration, SingleTimer<VekLevelDuration> {
  VekLevelDuration() : VekDuration("vek_level_duration", VekDurationMode::SingleKey, true) {}

  /// A level is timed from its first start: a start of the level already timed, also after a relaunch, goes on
  /// counting.
  static void StartLevel(const Key& level);
  static int EndLevel(const Key& level) { return GetInstance().End(level); }
};

struct VekLevelMiniGameDuration : VekDuration, SingleTimer<VekLevelMiniGameDuration> {
  VekLevelMiniGameDuration() : VekDuration("vek_level_mini_game_duration", VekDurationMode::SingleKey, true) {}

  static Key GetKey(const Key& gameName, const Key& level) { return gameName + "_" + level; }
  static void StartLevel(const Key& gameName, const Key& level) { GetInstance().Start(GetKey(gameName, level)); }
  static int EndLevel(const Key& gameName, const Key& level) { return GetInstance().End(GetKey(gameName, level)); }
};

struct VekTaskQuestDuration : VekDuration, SingleTimer<VekTaskQuestDuration> {
  VekTaskQuestDuration() : VekDuration("vek_task_duration", VekDurationMode::MultipleKey, true) {}

  static void StartTask(const Key& taskname) { GetInstance().Start(taskname); }
  static int GetTaskDuration(const Key& taskname) { return GetInstance().GetDuration(taskname); }
  static void RemoveTask(const Key& taskname) { GetInstance().RemoveKey(taskname); }
};

struct DurationWatcher : VekDuration, SingleTimer<DurationWatcher> {
  DurationWatcher() : VekDuration("DurationWatcher", VekDurationMode::MultipleKey, true) {}

  static void StartWatch(const Key& key) { GetInstance().Start(key); }
  static int StopWatch(const Key& key) { return GetInstance().End(key); }
};

struct SingleDurationWatcher : VekDuration, SingleTimer<SingleDurationWatcher> {
  SingleDurationWatcher() : VekDuration("SingleDurationWatcher", VekDurationMode::SingleKey, false) {}
};

/// A timer to which a pause spent in an advertisement counts as play, measured by the device's clock.
class PlayTimer : public VekDuration {
 public:
  /// The next pause, or the present one, is an advertisement.
  void MarkAdPause();
  /// The advertisement has closed: a mark that no pause took is dropped, so the next pause counts as an ordinary one.
  void OnApplicationResume();
  void OnAppPause(bool pause) override;

 protected:
  PlayTimer(std::string keyData, bool hasSave) : VekDuration(std::move(keyData), VekDurationMode::SingleKey, hasSave) {}

  /// Ends the advertisement pause, if one has begun.
  void CaculaTimePause();
  int TakePauseTime() { return std::exchange(totalPauseTime, 0); }

  bool isApplicationPaused = false;
  bool isMarkApplicationPause = false;

 private:
  static DateTime GetCurrentTime() { return DateTime::Now(); }
  void BeginAdPause();

  std::optional<DateTime> timeStartPause;
  int totalPauseTime = 0;
};

class VekSessionTime : public PlayTimer, public SingleTimer<VekSessionTime> {
 public:
  VekSessionTime() : PlayTimer("VekSessionTime", false) {}

  using VekDuration::GetDuration;
  using VekDuration::Start;
  static void Start() { GetInstance().Start(key); }
  static void Restart();
  /// Also closes the session, until the next `Restart`.
  static int GetDuration();
  /// True until a report of the first session has been accepted.
  static bool IsFirstSessionTime();
  static void SpendFirstSessionTime();
  void OnLoadGame() override;

 private:
  static constexpr const char* key = "session_time";
};

class VekTotalTimePlay : public PlayTimer, public SingleTimer<VekTotalTimePlay> {
 public:
  VekTotalTimePlay() : PlayTimer("VekTotalTimePlay", true) {}

  static int GetTotalTimePlay() { return GetInstance().GetDuration(key); }
  int GetDuration(const Key& wanted) override;
  void OnLoadGame() override;

 private:
  static constexpr const char* key = "time_play_no_pause";
};

}  // namespace tavora::vek
