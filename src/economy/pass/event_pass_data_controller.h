// The event pass's two tables, the season and its levels, and the long-lived objects that hold them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/io/json.h"

namespace tavora {

namespace event_pass {

inline constexpr int kLevelCount = 30;
inline constexpr int kLastLevel = kLevelCount - 1;
inline constexpr int kMostPaidRewards = 3;

struct Item {
  /// "Coin", "Gem", "Energy", a perk or an item id.
  std::string typeReward;
  int number = 0;
  JSON_FIELDS(typeReward, number)

  /// A perk pays nothing: `HasPassPerk` reads it from the claimed state of its level.
  bool IsPerk() const { return typeReward == "UprgadeEnergy" || typeReward == "NewCustomer"; }
};

}  // namespace event_pass

/// "event_pass_data".
struct EventPassData {
  std::string nameEvent;
  bool active = false;
  /// The lowest player level that may open the pass, and its length in seconds; 0 stands for the default.
  int level = 0;
  int time = 0;
  /// The window in which a player may open it, as "2026/05/01".
  std::string dayStart, dayEnd;
  JSON_FIELDS(nameEvent, active, level, time, dayStart, dayEnd)
};

struct ItemFreeDefaults {
  std::vector<event_pass::Item> items;
  JSON_FIELDS(items)
};
using ItemVipDefaults = ItemFreeDefaults;

struct ItemEventPassDataDefault {
  /// Counted from the start of the season.
  int ticketRequire = 0;
  ItemFreeDefaults itemFree;
  ItemVipDefaults itemVip;
  JSON_FIELDS(ticketRequire, itemFree, itemVip)
};

/// "item_event_pass_data".
struct ItemEventPassDataDefaults {
  std::vector<ItemEventPassDataDefault> ItemEventPass;
  JSON_FIELDS(ItemEventPass)
};

class EventPassDataController : public Singleton<EventPassDataController> {
 public:
  EventPassDataController() { keepAcrossScenes = true; }

  EventPassData eventPassData;

  void LoadDefaultEventPassData();
  const std::string& GetNameEvent() const { return eventPassData.nameEvent; }
  bool GetActiveEvent() const { return eventPassData.active; }
  const std::string& GetDayStartEvent() const { return eventPassData.dayStart; }
  const std::string& GetDayEndEvent() const { return eventPassData.dayEnd; }
  int GetLevelOpenEvent() const;
  int GetTimeForLimitEvent() const;

 private:
  void OnRegistration() override;
};

class ItemEventPassDataController : public Singleton<ItemEventPassDataController> {
 public:
  ItemEventPassDataController() { keepAcrossScenes = true; }

  ItemEventPassDataDefaults itemEventPassDataDefaults;

  /// A table that the rules cannot work with is logged and replaced by the local one.
  void LoadDefaultItemEventPassData();
  /// Throws for an index outside the table.
  const ItemEventPassDataDefault& GetItemEventPassData(int itemID) const {
    return itemEventPassDataDefaults.ItemEventPass.at(static_cast<size_t>(itemID));
  }
};

}  // namespace tavora
