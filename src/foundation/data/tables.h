// Every table that the game reads, declared once: its key, the record that it reads into, where its text comes from
// and the check that its rows must pass. Each load goes through its declaration, and so does the test of the shipped
// tables, so a table cannot be read without its check, nor checked under another key.
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"
#include "foundation/data/table_check.h"

namespace tavora {

struct TestIdCollection;
struct VersionApp;
struct NewUpdateData;
struct RemoteCMP;
struct Collectibles;
struct PlayerClassifyData;
struct DailyMissionsData;
struct Packs;

enum class TableSource {
  /// The remote value whenever there is one.
  Remote,
  /// The remote value outside test mode, where the tuning is meant to stay as shipped.
  Tuning,
  /// The shipped asset alone.
  Local,
};

template <class T>
struct TableOf {
  const char* key;
  TableSource source;
  /// None for a table whose every parsed value makes sense.
  TableFlaws (*check)(const T&, const TableLinks&) = nullptr;
  /// How a remote text is logged as it is taken, with {} for the text; none for most tables.
  const char* remoteLog = nullptr;
};

namespace tables {

using Source = TableSource;
inline constexpr TableOf<std::vector<ItemDataBase>> kItems{"Item_Data", Source::Remote, CheckItems};
inline constexpr TableOf<PlayerClassifyData> kPlayerClasses{"Player_Classify_Data", Source::Remote, CheckPlayerClasses,
                                                            "{}__++__"};
inline constexpr TableOf<NewUpdateData> kNewUpdate{"new_update", Source::Remote, nullptr, "UpdateData{}"};
inline constexpr TableOf<VersionApp> kVersion{"version_data", Source::Remote};
inline constexpr TableOf<RemoteCMP> kConsent{"remote_CMP", Source::Remote};
/// Remote only when it lists an id; see `FirebaseServiceController::GetPlayTestIds`.
inline constexpr TableOf<TestIdCollection> kTestIds{"test_ids", Source::Remote};
inline constexpr TableOf<std::vector<KeyValueMaxLevel>> kChains{"Info_Max_Level", Source::Tuning, CheckChains};
inline constexpr TableOf<std::vector<GameTask>> kOrders{"task_data", Source::Tuning, CheckOrders};
inline constexpr TableOf<std::vector<PlayerLevelData>> kLevels{"Level_Data", Source::Tuning, CheckLevels};
inline constexpr TableOf<std::vector<std::string>> kDiscoveryList{"DiscoveryList", Source::Tuning, CheckDiscoveryList};
inline constexpr TableOf<std::vector<DailyGameTask>> kDailyOrders{"DailyTask", Source::Tuning, CheckDailyOrders};
inline constexpr TableOf<std::vector<DiscoveryReward>> kDiscoveryRewards{"DiscoveryRewards", Source::Tuning,
                                                                         CheckDiscoveryRewards};
inline constexpr TableOf<std::vector<MilestonesData>> kMilestones{"Milestones_Data", Source::Tuning, CheckMilestones};
inline constexpr TableOf<std::vector<InitItemIDs>> kFirstDrops{"First_Drops_Data", Source::Tuning, CheckFirstDrops};
inline constexpr TableOf<std::vector<std::shared_ptr<IngameItemData>>> kFirstBoard{"First_Board_Data", Source::Tuning,
                                                                                   CheckFirstBoard, " remote: {}"};
inline constexpr TableOf<DoubleBubbleConfig> kBubbles{"Double_Bubble_Config", Source::Tuning, CheckBubbles};
inline constexpr TableOf<EventPassData> kPassSeason{"event_pass_data", Source::Tuning, CheckPassSeason};
inline constexpr TableOf<ItemEventPassDataDefaults> kPassLevels{"item_event_pass_data", Source::Tuning,
                                                                CheckPassLevels};
inline constexpr TableOf<std::vector<ShopItemConfig>> kShopItems{"Shop_Item_Config", Source::Tuning, CheckShopItems};
inline constexpr TableOf<DecorationCollection> kPieces{"decoration_data", Source::Local, CheckPieces};
inline constexpr TableOf<Collectibles> kCurrencies{"collectible_data", Source::Local};
inline constexpr TableOf<std::vector<DailyMissionsData>> kDailyMissions{"DailyMissions", Source::Local};
inline constexpr TableOf<Packs> kStorePacks{"IAP_Config", Source::Local};
inline constexpr TableOf<Packs> kRelaxLadder{"relax_corner", Source::Local};
inline constexpr TableOf<std::vector<int>> kSlotPrices{"Buy_Slot", Source::Local};

/// Calls `visit` with each declaration above, for what is done to every table alike.
template <class Visit>
void ForEach(Visit&& visit) {
  visit(kItems), visit(kPlayerClasses), visit(kNewUpdate), visit(kVersion), visit(kConsent), visit(kTestIds);
  visit(kChains), visit(kOrders), visit(kLevels), visit(kDiscoveryList), visit(kDailyOrders);
  visit(kDiscoveryRewards), visit(kMilestones), visit(kFirstDrops), visit(kFirstBoard), visit(kBubbles);
  visit(kPassSeason), visit(kPassLevels), visit(kShopItems);
  visit(kPieces), visit(kCurrencies), visit(kDailyMissions), visit(kStorePacks), visit(kRelaxLadder);
  visit(kSlotPrices);
}

}  // namespace tables

/// A table's text: the remote value, or the local asset of the same key.
struct TableText {
  std::string key;
  std::string text;

  /// A remote text that does not parse, or whose table fails `check` against the tables that it names, is refused,
  /// and the local asset is used.
  template <class T>
  T Parse(TableFlaws (*check)(const T&, const TableLinks&), const TableLinks& links) const {
    if (IsLocal()) return json::Parse<T>(text);
    try {
      T table = json::Parse<T>(text);
      const TableFlaws flaws = check ? check(table, links) : TableFlaws{};
      if (flaws.empty()) return table;
      Refuse(Describe(flaws));
    } catch (const json::Error& error) {
      Refuse(fmt::format("it does not parse: {}", error.what()));
    }
    return LocalTable<T>(key);
  }
  bool IsLocal() const;
  /// Logs the one error line and sends the data-problem event.
  void Refuse(const std::string& reason) const;

  template <class T>
  static T LocalTable(const std::string& key) {
    return json::Parse<T>(LocalText(key));
  }
  static std::string LocalText(const std::string& key);
};

/// The text that a table is read from now, as its source allows.
TableText TextOf(const char* key, TableSource source, const char* remoteLog = nullptr);
template <class T>
TableText TextOf(const TableOf<T>& table) {
  return TextOf(table.key, table.source, table.remoteLog);
}

/// The table as the game plays it, checked against `links`, the tables that it names.
template <class T>
T Load(const TableOf<T>& table, const TableLinks& links = {}) {
  return TextOf(table).Parse(table.check, links);
}

/// The shipped table, unchecked.
template <class T>
T LoadLocal(const TableOf<T>& table) {
  return TableText::LocalTable<T>(table.key);
}

}  // namespace tavora
