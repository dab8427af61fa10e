/*
 * Adds to the plain stopwatches the time spent away in advertisements. A mark made before or
 * during a pause turns it into an advertisement pause; its end adds the seconds by the device's
 * clock to a sum, which the next reading of the session or total time takes.
 */
#include "sdk/analytics/timers.h"

#include "engine/io/preferences.h"

namespace tavora::vek {

void PlayTimer::MarkAdPause() {
  isMarkApplicationPause = true;
  if (isApplicationPaused) BeginAdPause();
}

void PlayTimer::OnApplicationResume() {
  isMarkApplicationPause = false;
  if (!isApplicationPaused) CaculaTimePause();
}

void PlayTimer::OnAppPause(bool pause) {
  isApplicationPaused = pause;
  VekDuration::OnAppPause(pause);
  if (pause && isMarkApplicationPause) BeginAdPause();
  if (!pause && !isMarkApplicationPause) CaculaTimePause();
}

void PlayTimer::BeginAdPause() {
  timeStartPause = GetCurrentTime();
  isMarkApplicationPause = false;
}

void PlayTimer::CaculaTimePause() {
  if (!timeStartPause) return;
  // A clock that was set back meanwhile must not take play time away.
  totalPauseTime += static_cast<int>(std::max(0.0, GetCurrentTime() - *timeStartPause));
  timeStartPause.reset();
}

void VekSessionTime::Restart() {
  GetInstance().RemoveKey(key);
  Start();
}

int VekSessionTime::GetDuration() {
  VekSessionTime& timer = GetInstance();
  return timer.End(key) + timer.TakePauseTime();
}

namespace {

constexpr const char* kFirstSessionMarker = "is_first_session_time";

}  // namespace

void VekLevelDuration::StartLevel(const Key& level) {
  VekLevelDuration& timer = GetInstance();
  if (!timer.Exist(level)) timer.Start(level);
}

bool VekSessionTime::IsFirstSessionTime() { return !Prefs().HasKey(kFirstSessionMarker); }

void VekSessionTime::SpendFirstSessionTime() { Prefs().SetInt(kFirstSessionMarker, 0); }

void VekSessionTime::OnLoadGame() {
  VekDuration::OnLoadGame();
  Restart();
}

int VekTotalTimePlay::GetDuration(const Key& wanted) {
  if (wanted != key) return VekDuration::GetDuration(wanted);
  // The pause sum is emptied by this reading, so the total is stored at once: 100 counted seconds
  // and 30 in an advertisement give 130, and counting goes on from there.
  const int seconds = VekDuration::GetDuration(key) + TakePauseTime();
  Set(key, seconds);
  return seconds;
}

void VekTotalTimePlay::OnLoadGame() {
  VekDuration::OnLoadGame();
  // Only when the cache held no time, as a start would set it back to 0.
  if (!Exist(key)) Start(key);
}

}  // namespace tavora::vek
