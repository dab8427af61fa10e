/*
 * Rolls the shop's slots, keeps them in the preferences and answers what each still sells. Current
 * returns the stored slots if all of them still hold, and otherwise rolls and stores a full new
 * set. A set is identified by its stamp, which buyers read with RollStamp and give back to
 * TakeOne, so that a late purchase does not count against a different roll. The version, the
 * stamp, the ids and the remaining counts are written together by Keep.
 */
#include "economy/shop/item_slots.h"

#include <cmath>

#include "board/items/item_data_base.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora::item_slots {
namespace {

using Table = std::vector<ShopItemConfig>;

constexpr const char* kVersionKey = "reset_freebies";
// Raising this discards the slots that players have stored, since Stored and Sells both compare
// it.
constexpr int kVersion = 11;
constexpr int kNoon = 12;
/// From this draw on, the coin slots no longer mind a repeated type.
constexpr int kLastChoosyDraw = 99;

std::string IdKey(int slot) { return fmt::format("active_freebies_{}", slot); }
std::string RemainKey(int slot) { return fmt::format("active_freebies_slot_{}_remain", slot); }

// A roll stamped after now counts as this half-day's.
bool IsRollDue() {
  const double stamp = Clock::BelievePref(ITEM_FREE_TIMESTAMP).local;
  const bool afterNoon = ToolHelper::ConvertFromUnixTime(Clock::Now().local).Hour() >= kNoon;
  // Due on another day, or when noon has passed since the roll. A roll at 9:00 is due at 13:00 the
  // same day, but one made at 13:00 is not due at 18:00.
  return Clock::DayOf(stamp) != Clock::Today() || (ToolHelper::ConvertFromUnixTime(stamp).Hour() < kNoon && afterNoon);
}

// A float holds a stamp only to the nearest minute or so, which must not carry it across noon or midnight.
Moment StampOfRoll() {
  const Moment now = Clock::Now();
  const auto halfDayOf = [](double stamp) { return std::floor(stamp / (kNoon * kSecondsPerHour)); };
  const auto stamp = static_cast<float>(now.local);
  if (halfDayOf(stamp) == halfDayOf(now.local)) return now;
  // Rounding crossed the boundary, so the stamp moves one float step back towards the exact time,
  // which puts it on the right side again.
  return {std::nextafter(stamp, stamp < now.local ? HUGE_VALF : 0.0f), now.utc};
}

// An entry must name a known item. A video slot then needs the entry's Ads flag, and the other
// slots need a price in their own currency.
bool Suits(const ShopItemConfig& entry, Payment payment) {
  if (!Store().GetItemDataBase(entry.ID)) return false;
  return payment == Payment::Video ? entry.Ads == 1 : PriceOf(entry, payment).has_value();
}

// Counts an item that the main order needs, or whose MergeID it needs. The item must exist, which
// Suits has already checked for every candidate.
bool HelpsMainOrder(const ShopItemConfig& entry) {
  const DailyTasksManager& orders = DailyTasksManager::Instance();
  return orders.IsMainTaskRequiredItemID(entry.ID) ||
         orders.IsMainTaskRequiredItemID(Store().GetItemDataBase(entry.ID)->MergeID);
}

Table Candidates(const Table& table, Payment payment) {
  Table candidates, helpful;
  for (const ShopItemConfig& entry : table)
    if (entry.LevelThreshold <= Store().Level() && Suits(entry, payment)) candidates.push_back(entry);
  // Only gem slots narrow the choice to helpful entries; if there are none, all candidates stay in
  // play.
  if (payment == Payment::Gems) std::ranges::copy_if(candidates, std::back_inserter(helpful), HelpsMainOrder);
  return helpful.empty() ? candidates : helpful;
}

Entries Roll(const Table& table) {
  Entries entries;
  const auto isTypeTaken = [&](const ShopItemConfig& drawn) {
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry && entry->Type_ID == drawn.Type_ID; });
  };
  int coinDraws = 0;
  for (int slot = 0; slot < kCount; ++slot) {
    const Table candidates = Candidates(table, currencies[slot]);
    while (!candidates.empty() && !entries[slot]) {
      const ShopItemConfig& drawn = ToolHelper::GetRandomInList(candidates);
      // Only coin slots raise the counter, and they share it. Draws 1 to 98 reject a type that any
      // slot already holds, and from draw 99 on any entry is taken. Without this limit the loop
      // would never end once every candidate's type is taken.
      const bool choosy = currencies[slot] == Payment::Coins && ++coinDraws < kLastChoosyDraw;
      if (!choosy || !isTypeTaken(drawn)) entries[slot] = drawn;
    }
  }
  return entries;
}

// An empty slot is stored as an empty id, so that it does not force a roll at every opening.
void Keep(const Entries& entries) {
  Prefs().SetInt(kVersionKey, kVersion);
  Clock::WritePref(ITEM_FREE_TIMESTAMP, StampOfRoll());
  for (int slot = 0; slot < kCount; ++slot) {
    const ShopItemConfig entry = entries[slot].value_or(ShopItemConfig{});
    Prefs().SetString(IdKey(slot), entry.ID);
    Prefs().SetInt(RemainKey(slot), entry.Limit);
  }
}

std::optional<Entries> Stored(const Table& table) {
  if (Prefs().GetInt(kVersionKey) != kVersion || IsRollDue()) return std::nullopt;
  Entries entries;
  for (int slot = 0; slot < kCount; ++slot) {
    // A missing id means that the slots were dropped, whereas an empty one is a slot stored as
    // empty. One slot that fails here discards the whole set.
    if (!Prefs().HasKey(IdKey(slot))) return std::nullopt;
    const std::string id = Prefs().GetString(IdKey(slot));
    if (id.empty()) continue;
    // The payment is checked again, because the table may have changed since the roll.
    const auto fits = [&](const ShopItemConfig& entry) { return entry.ID == id && Suits(entry, currencies[slot]); };
    const auto entry = std::ranges::find_if(table, fits);
    if (entry == table.end()) return std::nullopt;
    entries[slot] = *entry;
  }
  return entries;
}

}  // namespace

Entries Current(const Table& itemsConfig) {
  if (auto stored = Stored(itemsConfig)) return *stored;
  const Entries rolled = Roll(itemsConfig);
  Keep(rolled);
  return rolled;
}

// The version and the stamp stay behind; the missing ids alone make Stored and Sells refuse.
void Forget() {
  for (int slot = 0; slot < kCount; ++slot) {
    Prefs().DeleteKey(IdKey(slot));
    Prefs().DeleteKey(RemainKey(slot));
  }
}

std::optional<int> PriceOf(const ShopItemConfig& entry, Payment payment) {
  const auto cost = entry.GetCost(payment == Payment::Gems ? "Gem" : "Coin");
  // A cost that does not parse as a number counts as no price at all.
  return cost ? ParseNumber<int>(cost->Value) : std::nullopt;
}

int BuysLeft(int slot, const ShopItemConfig& entry) { return Prefs().GetInt(RemainKey(slot), entry.Limit); }

// Repeats the checks on version and half-day, so that an element still on screen after noon or
// midnight cannot sell an entry from the former roll.
bool Sells(int slot, const ShopItemConfig& entry) {
  if (Prefs().GetInt(kVersionKey) != kVersion || IsRollDue() || !Prefs().HasKey(IdKey(slot))) return false;
  return Prefs().GetString(IdKey(slot)) == entry.ID && BuysLeft(slot, entry) > 0;
}

std::optional<int> GemSlotSelling(const ShopItemConfig& entry) {
  for (int slot = 0; slot < kCount; ++slot)
    if (currencies[slot] == Payment::Gems && Sells(slot, entry)) return slot;
  return std::nullopt;
}

float RollStamp() { return Prefs().GetFloat(ITEM_FREE_TIMESTAMP); }

void TakeOne(int slot, const ShopItemConfig& entry, float roll) {
  // Exact comparison of floats works here, as both values are read from the same preference.
  if (roll == RollStamp() && Sells(slot, entry)) Prefs().SetInt(RemainKey(slot), BuysLeft(slot, entry) - 1);
}

}  // namespace tavora::item_slots
