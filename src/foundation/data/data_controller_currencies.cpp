#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pass_perks.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {
namespace {

int Sum(double a, double b) { return Utils::Saturated(a + b); }

}  // namespace

Collectible& DataController::GetCollectibleById(int id) {
  Collectible* found = FindBy(gameData.collectibles, &Collectible::id, id);
  return found ? *found : gameData.collectibles.emplace_back(Collectible{id, 0});
}

void DataController::AddGold(int amount) { SetGold(Sum(Gold(), amount)); }

void DataController::AddGem(int amount) { SetGem(Sum(Gem(), amount)); }

int DataController::EnergyCap() const { return HasPassPerk(PassPerk::EnergyCap) ? ENERGY_MAX_EVENT_PASS : ENERGY_MAX; }

void DataController::SetEnergy(int value) {
  const int cap = EnergyCap();
  if (Energy() == cap && value < cap) StartEnergyPeriod();
  GetCollectibleById(Collectible::kEnergy).amount = value;
}

void DataController::AddEnergy(int value, bool UpdateUI) {
  if (value < 0 && IsUnlimitedEnergy()) value = 0;
  SetEnergy(Sum(Energy(), value));
  if (UpdateUI) Send(RuxMessageType::OnDataChange);
  if (value < 0) CountMission(Mission::SpendEnergy);
}

// Judged on the UTC clock beside the stamp, so that a change of summer time or of time zone neither grants nor takes
// energy; a record from before that clock was kept goes by the local stamp. Negative when the clock was set back.
int DataController::SecondsIntoEnergyPeriod() const {
  return ToolHelper::SecondsBetween({gameData.EnergyTimeStamp, gameData.EnergyTimeStampUtc});
}

void DataController::StartEnergyPeriod(int secondsAlreadyRun) {
  const ToolHelper::Stamps start = ToolHelper::StampsNow().Back(secondsAlreadyRun);
  gameData.EnergyTimeStamp = start.local;
  gameData.EnergyTimeStampUtc = start.utc;
}

// A grant keeps the part of the period that has run beyond the points it pays.
std::optional<int> DataController::RegenerateEnergy(EnergyDriver driver) {
  const int cap = EnergyCap();
  if (Energy() >= cap) return std::nullopt;
  const int elapsed = SecondsIntoEnergyPeriod();
  const int periods = elapsed / ENERGY_COOLDOWN;
  if (periods < 1) return Sum(ENERGY_COOLDOWN, -elapsed);
  AddEnergy(periods, true);
  const bool overflows = Energy() > cap;
  if (overflows) SetEnergy(cap);
  if (overflows || driver == EnergyDriver::TopBar) Send(RuxMessageType::OnDataChange);
  StartEnergyPeriod(elapsed % ENERGY_COOLDOWN);
  return Sum(ENERGY_COOLDOWN, -elapsed);
}

// Time away never fills more than the ordinary cap, and a clock set back takes energy off. A stamp in the future has
// then cost what it should, and regeneration starts again from now.
void DataController::GrantOfflineEnergy() {
  if (Energy() >= ENERGY_MAX) return;
  const int elapsed = SecondsIntoEnergyPeriod();
  const int periods = elapsed / ENERGY_COOLDOWN;
  SetEnergy(std::clamp(Sum(Energy(), periods), 0, ENERGY_MAX));
  if (elapsed < 0) return StartEnergyPeriod();
  if (periods >= 1) StartEnergyPeriod(elapsed % ENERGY_COOLDOWN);
}

// On the UTC clock beside the stamp, as energy, so that a change of summer time neither takes nor gives an hour of it.
int DataController::CalculateTimePassUnlimitedEnergy() const {
  return std::max(0, ToolHelper::SecondsBetween(UnlimitedEnergyTimeStamp()));
}

void DataController::SetUnlimitedEnergyTimeStamp(ToolHelper::Stamps value) {
  gameData.unlimitedEnergyTimeStamp = value.local;
  gameData.unlimitedEnergyTimeStampUtc = value.utc;
}

// Set back from now, which also gives a stamp from an older record its UTC side.
void DataController::MoveUnlimitedEnergyTimeStamp(int seconds) {
  const ToolHelper::Stamps now = ToolHelper::StampsNow();
  SetUnlimitedEnergyTimeStamp(now.Back(std::max(0.0, ToolHelper::Elapsed(UnlimitedEnergyTimeStamp(), now) - seconds)));
}

bool DataController::IsUnlimitedEnergy() const {
  return UnlimitedEnergyDuration() > CalculateTimePassUnlimitedEnergy();
}

void DataController::AddUnlimitedEnergy(int minutes) {
  const int left = IsUnlimitedEnergy() ? UnlimitedEnergyDuration() - CalculateTimePassUnlimitedEnergy() : 0;
  SetUnlimitedEnergyDuration(Sum(left, static_cast<double>(minutes) * kSecondsPerMinute));
  SetUnlimitedEnergyTimeStamp(ToolHelper::StampsNow());
  LogInfo("Unlimited energy for {} s", UnlimitedEnergyDuration());
}

void DataController::SetLevel(int value) {
  gameData.Level = value;
  DailyTasksManager::Instance().CheckNewDailyUnlock();
}

bool DataController::CanLevelUp() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  return level && EXP() >= level->Exp;
}

}  // namespace tavora
