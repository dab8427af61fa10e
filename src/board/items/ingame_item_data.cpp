/*
 * Refills an item's charges from elapsed time and draws the ids that it drops. Both refills count
 * whole periods since a stamp, add charges up to a limit and move the stamp on by just those
 * periods, so the remainder counts toward the next one. Both draws go through PickDrop, which
 * joins weighted chance with countdowns that force a drop at 0, and which changes the countdowns
 * stored in the record.
 */
#include "board/items/ingame_item_data.h"

#include "board/items/item_clocks.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/core/clock.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

constexpr int kLowestRoll = 1, kHighestRoll = 99;

// Doubles, since a new item's stamp lies decades back.
double PeriodsSince(Moment& stamp, const char* field, int period) {
  // 250 s with a period of 60 give 4; a stamp in the future gives 0. The period must not be 0,
  // which the callers see to.
  return std::max(0.0, std::trunc(Clock::Since(stamp, field) / period));
}

// From now, so that a stamp from an older record takes its UTC reading on the way.
void MoveOn(Moment& stamp, const char* field, double seconds) {
  // With 250 s elapsed and 240 s used up, the new stamp lies 10 s back.
  stamp = Clock::Now().Earlier(Clock::Since(stamp, field) - seconds);
}

// The countdowns at exactly 0 start again, and the last of them gives the id. The lists are
// matched by position, so PickDrop makes their lengths equal first.
std::string TakeForcedDrop(std::vector<KeyValue>& countdowns, const std::vector<KeyValue>& starts) {
  std::string pick;
  for (size_t i = 0; i < countdowns.size(); ++i) {
    if (countdowns[i].GetValueToInt() != 0) continue;
    countdowns[i].Value = starts[i].Value;
    pick = countdowns[i].Key;
  }
  return pick;
}

std::string TakeWeightedDrop(const std::vector<KeyValue>& weights, std::vector<KeyValue>& countdowns,
                             const std::vector<KeyValue>& starts) {
  // With weights 70 and 30, a roll of 70 takes the first entry and 71 the second. Weights 50 and
  // 20 give the empty text for a roll of 80.
  const int roll = Rng().Range(kLowestRoll, kHighestRoll + 1);
  std::int64_t sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i].GetValueToInt();
    if (sum < roll) continue;
    if (i < countdowns.size()) countdowns[i].Value = starts[i].Value;
    return weights[i].Key;
  }
  return "";
}

// A start of 3 forces its drop on the fourth draw if the first three miss it: 3, 2, 1, 0.
void CountDown(std::vector<KeyValue>& countdowns, const std::vector<KeyValue>& starts, const std::string& pick) {
  for (KeyValue& countdown : countdowns) {
    if (countdown.Key != pick) {
      countdown.Value = std::to_string(countdown.GetValueToInt() - 1);
      continue;
    }
    for (const KeyValue& start : starts)
      if (start.Key == pick) countdown.Value = start.Value;
  }
}

// Saved countdowns of another length, or that are not numbers, are taken from the definition again.
bool Fits(const std::vector<KeyValue>& countdowns, const std::vector<KeyValue>& starts) {
  return countdowns.size() == starts.size() && std::ranges::all_of(countdowns, [](const KeyValue& countdown) {
           return ParseNumber<int>(countdown.Value).has_value();
         });
}

std::string PickDrop(const std::vector<KeyValue>& weights, std::vector<KeyValue>& countdowns,
                     const std::vector<KeyValue>& starts) {
  if (!Fits(countdowns, starts)) countdowns = starts;
  std::string pick = TakeForcedDrop(countdowns, starts);
  if (pick.empty()) pick = TakeWeightedDrop(weights, countdowns, starts);
  CountDown(countdowns, starts, pick);
  // A roll beyond the total weight falls back to the first entry.
  return pick.empty() && !weights.empty() ? weights.front().Key : pick;
}

}  // namespace

IngameItemData::IngameItemData() : InstanceID(Rng().Guid()) {}

IngameItemData::IngameItemData(std::string id, tavora::Point point) : IngameItemData() {
  ID = std::move(id);
  Point = point;
}

void IngameItemData::SetCurrentItemCandrop(const ItemDataBase& definition) {
  // A recharge of 0 counts as 1 s, which keeps the division valid.
  const int period = definition.StackRecharge == 0 ? 1 : definition.StackRecharge;
  const double periods = PeriodsSince(DropItemTimeStamp, "DropItemTimeStamp", period);
  // With 4 periods, MaxStack 2 and NumberDropPerStack 5, 10 charges are added before the overall
  // limit. The stamp still moves on by all 4 periods, so surplus time is not saved up.
  const double added = std::min<double>(periods, definition.MaxStack) * definition.NumberDropPerStack;
  CurrentItemCandrop = std::min(std::max(0, Utils::Saturated(CurrentItemCandrop + added)), definition.MaxItemCanDrop());
  MoveOn(DropItemTimeStamp, "DropItemTimeStamp", periods * period);
  Stack = CurrentItemCandrop != 0;
}

void IngameItemData::SetCurrentSubTypeItemCandrop(const ItemDataBase& definition) {
  const int period = definition.SubTypeRecharge;
  // Unlike above, a period of 0 means no refill at all.
  const double periods = period == 0 ? 0 : PeriodsSince(SubTypeDropTimeStamp, "SubTypeDropTimeStamp", period);
  const int refilled = Utils::Saturated(CurrentSubTypeItemCandrop + periods * definition.DropPerStackSubType);
  CurrentSubTypeItemCandrop = std::min(refilled, definition.MaxSubTypeCanDrop());
  // Holds the periods counted in this call, not whether charges are left.
  StackSubType = Utils::Saturated(periods);
  MoveOn(SubTypeDropTimeStamp, "SubTypeDropTimeStamp", periods * period);
}

std::string IngameItemData::GetItemCanDropID(const ItemDataBase& definition) {
  return PickDrop(definition.DropItem, DropItemPoint, definition.DropItemPoint);
}

std::string IngameItemData::GetItemSubTypeCanDropID(const ItemDataBase& definition) {
  return PickDrop(definition.SubTypeDrop, SubTypeDropPoint, definition.SubTypeDropPoint);
}

}  // namespace tavora
