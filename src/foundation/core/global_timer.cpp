#include "foundation/core/global_timer.h"

#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {

void GlobalTimer::Start() {
  if (!TryInstance()) {
    BecomeInstance();
    GetNode().KeepAcrossScenes();
  }
  Resynchronise();
  StartRoutine(TickLoop());
  StartRoutine(ListenFromEndOfFrame());
}

Routine GlobalTimer::ListenFromEndOfFrame() {
  co_await EndOfFrame();
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnBackToMergeScene, *this);
}

Routine GlobalTimer::TickLoop() {
  while (true) {
    if (Time().scale != 0) Tick();
    Guarded("the daily reset", [this] { CheckEndOfDay(); });
    co_await RealSeconds(1);
  }
}

void GlobalTimer::Tick() {
  ++UnixTimeStampNow;
  ++UnixServerTimeStampNow;
  SubCount = iTimers.Count();
  // One failing timer must not stop the clock for all.
  const auto tick = [](ITimer& timer) { Guarded(typeid(timer).name(), [&] { timer.OnTick(); }); };
  iTimers.ForEach(tick);
  iImmortalTimers.ForEach(tick);
}

// Judged on the device's date, not on the counted time, which runs a little ahead or behind it: the day turns at the
// first pass after local midnight, and once.
void GlobalTimer::CheckEndOfDay() {
  if (!Store().IsLoaded()) return;
  DailyTasksManager& daily = DailyTasksManager::Instance();
  if (daily.IsNewDay()) daily.ResetNewDayData();
}

void GlobalTimer::CatchUp() {
  Resynchronise();
  CheckEndOfDay();
}

void GlobalTimer::OnAddTime(int value) {
  iTimers.ForEach([=](ITimer& timer) { timer.OnAddTime(value); });
}

void GlobalTimer::GetGetServerUTCTime(const Action&, const Action&) { FirstCallServerTime = true; }

void GlobalTimer::Resynchronise() {
  const ToolHelper::Stamps now = ToolHelper::StampsNow();
  UnixTimeStampNow = now.local;
  localAheadOfUtc = now.local - now.utc;
}

void GlobalTimer::Handle(const Message& message) {
  if (message.type == RuxMessageType::OnBackToMergeScene) ClearTimers();
}

}  // namespace tavora
