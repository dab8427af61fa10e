/*
 * Keeps the progress of the daily missions in the game data and decides what can be claimed.
 * Progress is stored as text under the mission's id, runs from 0 up to the mission's count, and
 * becomes -1 once the reward is taken. A counted event ends in CheckNotification, so the red dot
 * follows. Saving is left to the callers.
 */
#include "progression/orders/daily_missions_controller.h"

#include "engine/engine.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/tables.h"
#include "progression/orders/daily_mission_panel_controller.h"

namespace tavora {

void CountMission(Mission mission) {
  DailyMissionsController::Instance().OnAddDailyMissionsDataValue(static_cast<int>(mission), 1);
}

void DailyMissionsController::OnRegistration() { Datas = Load(tables::kDailyMissions); }

const DailyMissionsData* DailyMissionsController::GetDailyMissionsData(int ID) const {
  return FindBy(Datas, &DailyMissionsData::ID, ID);
}

KeyValue* DailyMissionsController::GetDailyMissionsSave(int ID) {
  auto& saved = Store().GetGameData().ListDailyMission;
  // The list is filled on first use. ReSetDailyMissions comes back here through its login count,
  // but by then the list has entries, so the reset does not repeat itself.
  if (saved.empty() && !Datas.empty()) ReSetDailyMissions();
  return FindBy(saved, &KeyValue::Key, std::to_string(ID));
}

int DailyMissionsController::Progress(int ID) {
  const KeyValue* entry = GetDailyMissionsSave(ID);
  return entry ? ParseNumber<int>(entry->Value).value_or(0) : 0;
}

bool DailyMissionsController::CanClaim(int ID) {
  const DailyMissionsData* mission = GetDailyMissionsData(ID);
  return mission && GetDailyMissionsSave(ID) && Progress(ID) >= mission->Count;
}

int DailyMissionsController::ClaimedCount() const {
  const auto& saved = Store().GetGameData().ListDailyMission;
  return static_cast<int>(std::ranges::count(saved, std::to_string(kClaimed), &KeyValue::Value));
}

bool DailyMissionsController::CanClaimMilestone() const {
  // Whole division: five claims make two milestones, so with one taken the second is claimable,
  // and with two taken a sixth claim is needed.
  return ClaimedCount() / kClaimsPerMilestone > Store().GetGameData().DailyMissionMilstone;
}

void DailyMissionsController::OnAddDailyMissionsDataValue(int ID, int value) {
  const DailyMissionsData* mission = GetDailyMissionsData(ID);
  KeyValue* entry = GetDailyMissionsSave(ID);
  // A claimed mission stops here; otherwise the value would be added to -1 and the reward could be
  // earned again.
  if (!mission || !entry || Progress(ID) == kClaimed) return;
  // Capped at the goal: 2 of 3 plus 5 is stored as 3.
  entry->Value = std::to_string(std::min(Utils::Saturated(1.0 * Progress(ID) + value), mission->Count));
  CheckNotification();
}

void DailyMissionsController::ReSetDailyMissions() {
  GameData& record = Store().GetGameData();
  record.DailyMissionMilstone = 0;
  record.ResetListDailyMission();
  for (const DailyMissionsData& mission : Datas) record.ListDailyMission.push_back({std::to_string(mission.ID), "0"});
  // Has to follow the loop, since the login is counted in the list just built.
  CountMission(Mission::Login);
}

bool DailyMissionsController::CheckNotification() {
  const bool waiting = CanClaimMilestone() || std::ranges::any_of(Datas, [this](const DailyMissionsData& mission) {
                         return CanClaim(mission.ID);
                       });
  SetActiveNotification(waiting);
  return waiting;
}

void DailyMissionsController::SetActiveNotification(bool active) {
  for (DailyMissionBtn* button : FindAllInScenes<DailyMissionBtn>()) button->SetActiveNotification(active);
}

}  // namespace tavora
