/*
 * Keeps each key's time as the seconds gathered earlier plus the counter's advance since its
 * present run began. Starting, setting and resuming begin a run; a pause or quit folds every run
 * into the gathered seconds and stops it, so time away adds nothing. Without a core object the
 * counter reads 0.
 */
#include "sdk/analytics/vek_duration.h"

#include <cmath>
#include <limits>

#include "engine/io/preferences.h"
#include "sdk/core/vek_core_base.h"

namespace tavora::vek {
namespace {

float Counter() {
  const VekCoreBase* core = VekCoreBase::GetInstance();
  return core ? static_cast<float>(core->TimeCount()) : 0;
}

}  // namespace

void VekDuration::Start(const Key& key) {
  if (mode == VekDurationMode::SingleKey) ClearAll();
  if (!Exist(key)) keys.push_back(key);
  Set(key, 0);
}

int VekDuration::GetDuration(const Key& key) {
  const auto gathered = duration.find(key);
  if (gathered == duration.end()) return 0;
  const auto start = dictStartTime.find(key);
  // With 12 seconds gathered and a run from 100 to 107.6 the sum is 19.6, which gives 20. A
  // stopped key has no start and gives its gathered time alone.
  const float seconds =
      std::nearbyint(gathered->second + (start == dictStartTime.end() ? 0 : Counter() - start->second));
  // As a float the limit is 2147483648, just past the largest int, so the comparison must stay
  // strict; NaN fails it too.
  if (std::abs(seconds) < static_cast<float>(std::numeric_limits<int>::max())) return static_cast<int>(seconds);
  LogException(std::overflow_error("the duration of " + key + " is out of range"), "VekDuration");
  return 0;
}

int VekDuration::End(const Key& key) {
  const int seconds = GetDuration(key);
  RemoveKey(key);
  return seconds;
}

void VekDuration::Set(const Key& key, int seconds) {
  duration[key] = static_cast<float>(seconds);
  InitStartTime(key);
}

bool VekDuration::Exist(const Key& key) const { return std::ranges::find(keys, key) != keys.end(); }

void VekDuration::RemoveKey(const Key& key) {
  duration.erase(key);
  dictStartTime.erase(key);
  std::erase(keys, key);
}

void VekDuration::ClearAll() {
  keys.clear();
  duration.clear();
  dictStartTime.clear();
}

void VekDuration::OnAppPause(bool pause) { pause ? SaveAllData() : InitStartTime(); }

void VekDuration::InitStartTime() {
  for (const Key& key : keys) InitStartTime(key);
}

void VekDuration::InitStartTime(const Key& key) { dictStartTime[key] = Counter(); }

void VekDuration::LoadDataFromCache() {
  const std::string text = hasSave ? Prefs().GetString(keyData) : "";
  if (text.empty()) return;
  try {
    duration = json::Parse<std::map<Key, float>>(text);
  } catch (const json::Error& error) {
    return LogError("VekDuration From Cache: {}", error.what());
  }
  keys.clear();
  for (const auto& [key, seconds] : duration) keys.push_back(key);
  InitStartTime();
}

void VekDuration::SaveAllData() {
  // Set also begins a new run, so the starts are cleared only after this loop. The keys stay, for
  // the resume to start them again.
  for (const Key& key : keys) Set(key, GetDuration(key));
  dictStartTime.clear();
  SaveData();
}

void VekDuration::SaveData() const {
  if (hasSave) Prefs().SetString(keyData, json::Dump(duration));
}

}  // namespace tavora::vek
