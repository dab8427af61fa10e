/*
 * Compares the save record's day marker with the local day, and runs the daily reset when the
 * marker is behind.
 */
#include "foundation/core/day_turn.h"

#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora::DayTurn {
namespace {

int& Marker() { return Store().GetGameData().DayOfDailyReset; }

}  // namespace

void AdoptMarker() {
  if (Marker() == 0) Marker() = Clock::DayOf(Store().GetGameData().SaveTime);
  Clock::BelieveDay(Marker(), "DayOfDailyReset");
}

bool TurnIfDue() {
  Clock::BelieveDay(Marker(), "DayOfDailyReset");
  if (Marker() >= Clock::Today()) return false;
  // Moved before the reset and the signal, so a handler that calls back in turns no second day.
  // Three days away still give one reset.
  Marker() = Clock::Today();
  DailyTasksManager::Instance().ResetNewDayData();
  Send(RuxMessageType::OnNewDay);
  return true;
}

}  // namespace tavora::DayTurn
