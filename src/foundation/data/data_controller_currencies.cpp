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

// Negative when the clock was set back. The rest of the running period is dropped with every grant.
int PeriodsBetween(double stamp, double now) {
  return ToolHelper::SecondsBetween(stamp, now) / DataController::ENERGY_COOLDOWN;
}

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
  if (Energy() == cap && value < cap) gameData.EnergyTimeStamp = ToolHelper::ConvertToUnixTimeNow();
  GetCollectibleById(Collectible::kEnergy).amount = value;
}

void DataController::AddEnergy(int value, bool UpdateUI) {
  if (value < 0 && IsUnlimitedEnergy()) value = 0;
  SetEnergy(Sum(Energy(), value));
  if (UpdateUI) Send(RuxMessageType::OnDataChange);
  if (value < 0) CountMission(Mission::SpendEnergy);
}

std::optional<int> DataController::RegenerateEnergy(double now, EnergyDriver driver) {
  const int cap = EnergyCap();
  if (Energy() >= cap) return std::nullopt;
  const int secondsLeft = Sum(ENERGY_COOLDOWN, -std::trunc(now - gameData.EnergyTimeStamp));
  const int periods = PeriodsBetween(gameData.EnergyTimeStamp, now);
  if (periods < 1) return secondsLeft;
  AddEnergy(periods, true);
  const bool overflows = Energy() > cap;
  if (overflows) SetEnergy(cap);
  if (overflows || driver == EnergyDriver::TopBar) Send(RuxMessageType::OnDataChange);
  gameData.EnergyTimeStamp = now;
  return secondsLeft;
}

// Time away never fills more than the ordinary cap, and a clock set back takes energy off.
void DataController::GrantOfflineEnergy() {
  if (Energy() >= ENERGY_MAX) return;
  const double now = ToolHelper::ConvertToUnixTimeNow();
  const int periods = PeriodsBetween(gameData.EnergyTimeStamp, now);
  SetEnergy(std::clamp(Sum(Energy(), periods), 0, ENERGY_MAX));
  if (periods >= 1) gameData.EnergyTimeStamp = now;
}

int DataController::CalculateTimePassUnlimitedEnergy() const {
  return std::max(0, ToolHelper::SecondsBetween(UnlimitedEnergyTimeStamp(), ToolHelper::ConvertToUnixTimeNow()));
}

bool DataController::IsUnlimitedEnergy() const {
  return UnlimitedEnergyDuration() > CalculateTimePassUnlimitedEnergy();
}

void DataController::AddUnlimitedEnergy(int minutes) {
  const int left = IsUnlimitedEnergy() ? UnlimitedEnergyDuration() - CalculateTimePassUnlimitedEnergy() : 0;
  SetUnlimitedEnergyDuration(Sum(left, static_cast<double>(minutes) * kSecondsPerMinute));
  SetUnlimitedEnergyTimeStamp(ToolHelper::ConvertToUnixTimeNow());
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
