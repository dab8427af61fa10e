#include "foundation/core/global_timer.h"

#include "foundation/core/day_turn.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"

namespace tavora {

void GlobalTimer::Start() {
  if (!TryInstance()) {
    BecomeInstance();
    GetNode().KeepAcrossScenes();
  }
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
  SubCount = iTimers.Count();
  // One failing timer must not stop the clock for all.
  const auto tick = [](ITimer& timer) { Guarded(typeid(timer).name(), [&] { timer.OnTick(); }); };
  iTimers.ForEach(tick);
  iImmortalTimers.ForEach(tick);
}

// At any time scale: the day turns at the first pass after local midnight, and once.
void GlobalTimer::CheckEndOfDay() {
  if (Store().IsLoaded()) DayTurn::TurnIfDue();
}

void GlobalTimer::CatchUp() { CheckEndOfDay(); }

void GlobalTimer::OnAddTime(int value) {
  iTimers.ForEach([=](ITimer& timer) { timer.OnAddTime(value); });
}

void GlobalTimer::GetGetServerUTCTime(const Action&, const Action&) { FirstCallServerTime = true; }

void GlobalTimer::Handle(const Message& message) {
  if (message.type == RuxMessageType::OnBackToMergeScene) ClearTimers();
}

}  // namespace tavora
