/*
 * Drives the event pass's entry: its button, countdown and badge. Start() reads the season's dates
 * and picks up a pass that is already running, while Introduce() begins one if the dates, the
 * level and the season's switch allow it. Both lead to ShowEntry(), and when the time runs out the
 * phase becomes Over, so later starts leave the entry alone.
 */
#include "economy/pass/event_pass_controller.h"

#include <cmath>

#include "economy/pass/event_pass_panel_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/data/data_controller.h"

namespace tavora {

using namespace event_pass;

void EventPassController::Start() {
  const auto& season = EventPassDataController::Instance();
  timeStart = ToolHelper::ToDateTime(season.GetDayStartEvent(), '/');
  timeEnd = ToolHelper::ToDateTime(season.GetDayEndEvent(), '/');
  if (!CanDisPlayPackAfterOpen()) return;
  // Also falls through when there is no button, and the time is then counted without showing it.
  if (season.GetActiveEvent() && epBtn) return ShowEntry();
  // A season switched off hides the entry, but the pass that runs still ends when its time is up.
  StartRoutine(CountTimeLeft([](const std::string&) {}, [] { SetPhase(Phase::Over); }));
}

void EventPassController::ShowEntry() {
  if (!isInGame) epBtn->SetActive(true);
  if (txtCountdown) StartRoutine(CountDown());
  RefreshBadge();
}

bool EventPassController::CanDisPlayPackAfterOpen() { return CurrentPhase() == Phase::Running; }

bool EventPassController::CanDisplayPack() const {
  const auto& season = EventPassDataController::Instance();
  const DateTime now = DateTime::Now();
  // The first moment of the season counts as inside it, the last as outside.
  return timeStart <= now && now < timeEnd && season.GetActiveEvent() && Store().Level() >= season.GetLevelOpenEvent();
}

bool EventPassController::Introduce() {
  if (!CanDisplayPack()) return false;
  SetPhase(Phase::Running);
  SetPackLifeTimeAndTimeStamp();
  Store().AddDoneTutorial(kIntroduction);
  ShowEntry();
  OnClickOpenEventPassPopup();
  return true;
}

void EventPassController::SetPackLifeTimeAndTimeStamp() {
  const Moment now = Clock::Now();
  // Both readings lose their fraction: 1234.9 is stored as 1234.
  Clock::WritePref(EP_TIME_STAMP, {std::floor(now.local), std::floor(now.utc)});
}

void EventPassController::OnClickOpenEventPassPopup() {
  EventPassPanelController::Spawn(epPanelTemplates);
  RefreshBadge();
}

void EventPassController::CheckNoti() {
  // Paid rewards count here even without the gold pass; the check below takes that into account.
  if (AnyClaimable(Track::Free) || AnyClaimable(Track::Paid)) noti->SetActive(true);
}

void EventPassController::CheckUnactiveNoti() {
  if (!AnyClaimable(Track::Free) && !(HasGoldPass() && AnyClaimable(Track::Paid))) noti->SetActive(false);
}

void EventPassController::RefreshBadge() {
  // Works on the entry found in the scenes, which need not be this object, and does nothing
  // without one.
  auto* entry = FindInScenes<EventPassController>();
  if (!entry) return;
  // This order matters. Without the gold pass, a claimable paid reward alone lights the badge here
  // and the next call puts it out; the other way round it would stay lit.
  entry->CheckNoti();
  entry->CheckUnactiveNoti();
}

Routine EventPassController::CountDown() {
  return CountTimeLeft([this](const std::string& left) { txtCountdown->SetText(left); },
                       [this] {
                         epBtn->SetActive(false);
                         SetPhase(Phase::Over);
                       });
}

}  // namespace tavora
