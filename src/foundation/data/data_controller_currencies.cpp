/*
 * Changes gold, gems, energy and unlimited energy in gameData, passing sums through
 * Utils::Saturated before they are stored. Energy comes back one point for each full
 * ENERGY_COOLDOWN since a single stamp, so code that pays points must also move the stamp, or the
 * same time would pay twice. Unlimited energy is a duration plus the stamp it runs from, and the
 * two are read together to tell whether it still holds.
 */
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pass_perks.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {
namespace {

// Adding as doubles means two large ints cannot overflow in the sum itself, before it is turned
// back into an int.
int Sum(double a, double b) { return Utils::Saturated(a + b); }

}  // namespace

Collectible& DataController::GetCollectibleById(int id) {
  Collectible* found = FindBy(gameData.collectibles, &Collectible::id, id);
  // An id seen for the first time gets an entry with amount 0. Use the reference at once, since a
  // later append may move the entries.
  return found ? *found : gameData.collectibles.emplace_back(Collectible{id, 0});
}

void DataController::AddGold(int amount) { SetGold(Sum(Gold(), amount)); }

void DataController::AddGem(int amount) { SetGem(Sum(Gem(), amount)); }

int DataController::EnergyCap() const { return HasPassPerk(PassPerk::EnergyCap) ? ENERGY_MAX_EVENT_PASS : ENERGY_MAX; }

void DataController::SetEnergy(int value) {
  const int cap = EnergyCap();
  // Only the drop from a full bar starts a period. Spending below the cap leaves the running one
  // alone, so it does not put off the next point.
  if (Energy() == cap && value < cap) StartEnergyPeriod();
  GetCollectibleById(Collectible::kEnergy).amount = value;
}

void DataController::AddEnergy(int value, bool UpdateUI) {
  // With the value set to 0 here, the spend neither lowers energy nor counts for the mission
  // below.
  if (value < 0 && IsUnlimitedEnergy()) value = 0;
  SetEnergy(Sum(Energy(), value));
  if (UpdateUI) Send(RuxMessageType::OnDataChange);
  if (value < 0) CountMission(Mission::SpendEnergy);
}

// A stamp after now, or a damaged one, starts the period again from now: a clock set forward and back costs nothing.
int DataController::SecondsIntoEnergyPeriod() {
  return Clock::WholeSecondsSince(gameData.EnergyTimeStamp, "EnergyTimeStamp");
}

void DataController::StartEnergyPeriod(int secondsAlreadyRun) {
  gameData.EnergyTimeStamp = Clock::Now().Earlier(secondsAlreadyRun);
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
  // If the cooldown were 120 and 250 seconds had run, two points are paid and the new period
  // starts 10 seconds back.
  StartEnergyPeriod(elapsed % ENERGY_COOLDOWN);
  return Sum(ENERGY_COOLDOWN, -elapsed);
}

// Time away never fills more than the ordinary cap.
void DataController::GrantOfflineEnergy() {
  // This also spares energy above ENERGY_MAX, which a pass allows and the clamp below would cut.
  if (Energy() >= ENERGY_MAX) return;
  const int elapsed = SecondsIntoEnergyPeriod();
  const int periods = elapsed / ENERGY_COOLDOWN;
  SetEnergy(std::clamp(Sum(Energy(), periods), 0, ENERGY_MAX));
  if (periods >= 1) StartEnergyPeriod(elapsed % ENERGY_COOLDOWN);
}

int DataController::CalculateTimePassUnlimitedEnergy() {
  return std::max(0, Clock::WholeSecondsSince(gameData.unlimitedEnergyTimeStamp, "unlimitedEnergyTimeStamp"));
}

// Set back from now, which also gives a stamp from an older record its UTC reading.
void DataController::MoveUnlimitedEnergyTimeStamp(int seconds) {
  const double since = Clock::Since(gameData.unlimitedEnergyTimeStamp, "unlimitedEnergyTimeStamp");
  // A stamp 100 seconds old moved by 30 becomes 70 seconds old; moved by 130 it stops at now,
  // never in the future.
  SetUnlimitedEnergyTimeStamp(Clock::Now().Earlier(std::max(0.0, since - seconds)));
}

bool DataController::IsUnlimitedEnergy() { return UnlimitedEnergyDuration() > CalculateTimePassUnlimitedEnergy(); }

void DataController::AddUnlimitedEnergy(int minutes) {
  // The rest must be worked out before the duration and stamp change. With 40 seconds left, 2
  // minutes more give a duration of 160 from now.
  const int left = IsUnlimitedEnergy() ? UnlimitedEnergyDuration() - CalculateTimePassUnlimitedEnergy() : 0;
  SetUnlimitedEnergyDuration(Sum(left, static_cast<double>(minutes) * kSecondsPerMinute));
  SetUnlimitedEnergyTimeStamp(Clock::Now());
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
