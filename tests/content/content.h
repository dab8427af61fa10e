// Reads the shipped tables and texts as plain JSON, for the content tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

using Json = nlohmann::json;
using Ids = std::vector<std::string>;
using IdSet = std::set<std::string>;

enum Kind { kPlain = 1, kGenerator = 2, kRefilled = 3, kTreat = 4, kCobwebSource = 5, kChest = 6, kBox = 7 };

inline const IdSet kCurrencies = {"Coin", "Gem", "Energy"};

inline Json ReadAsset(const std::string& path) {
  std::ifstream file(std::filesystem::path(TAVORA_ASSETS_DIR) / path);
  Json parsed = Json::parse(file, nullptr, false);
  if (parsed.is_discarded()) throw std::runtime_error(path + " is missing or is not JSON");
  return parsed;
}

inline const Json& Table(const std::string& key) {
  static std::map<std::string, Json> tables;
  if (!tables.contains(key)) tables.emplace(key, ReadAsset("tables/" + key + ".json"));
  return tables.at(key);
}

// Members that are left out read as their defaults.
inline std::string Text(const Json& row, const char* member) { return row.value(member, ""); }
inline int Number(const Json& row, const char* member) { return row.value(member, 0); }
inline const Json& List(const Json& row, const char* member) {
  static const Json empty = Json::array();
  return row.contains(member) ? row.at(member) : empty;
}

// The start of a failure's message: the file and the id at fault.
inline std::string At(const std::string& table, const std::string& id) { return table + ".json, " + id + ": "; }
inline std::string At(const std::string& table, int id) { return At(table, std::to_string(id)); }

inline Ids Split(const std::string& text, char separator) {
  Ids parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

inline bool Has(const Ids& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

inline Ids Column(const Json& rows, const char* member) {
  Ids column;
  for (const Json& row : rows) column.push_back(Text(row, member));
  return column;
}

inline Ids Keys(const Json& row, const char* member) { return Column(List(row, member), "Key"); }
inline int Count(const Json& pair) { return std::stoi(Text(pair, "Value")); }

// The keys of a list of pairs, each as often as its count.
inline Ids Units(const Json& row, const char* member) {
  Ids units;
  for (const Json& pair : List(row, member)) units.insert(units.end(), Count(pair), Text(pair, "Key"));
  return units;
}

inline const Json* Find(const Json& rows, const char* member, const std::string& id) {
  for (const Json& row : rows) {
    if (Text(row, member) == id) return &row;
  }
  return nullptr;
}

inline const Json& Row(const std::string& table, const char* member, const std::string& id) {
  if (const Json* row = Find(Table(table), member, id)) return *row;
  throw std::runtime_error(At(table, id) + "no such record");
}

inline const Json& Item(const std::string& id) {
  static std::map<std::string, const Json*> found;
  const Json*& row = found[id];
  if (!row) row = &Row("Item_Data", "ID", id);
  return *row;
}

inline bool IsItem(const std::string& id) { return Find(Table("Item_Data"), "ID", id) != nullptr; }
inline const Json& Order(const std::string& id) { return Row("task_data", "TaskID", id); }
inline const Json& Level(int number) { return Table("Level_Data").at(number - 1); }
inline const Json& Chain(int number) { return Row("Info_Max_Level", "Key", std::to_string(number)); }
inline int ChainOf(const std::string& id) { return Number(Item(id), "ItemTypeID"); }
inline int KindOf(const std::string& id) { return Number(Item(id), "ItemType"); }
inline int LevelOf(const std::string& id) { return Number(Item(id), "ItemLevel"); }
inline Ids OrderIds(const Json& level) { return List(level, "TaskRequire").get<Ids>(); }

// How many first-level items of its chain merge into this one.
inline int Worth(const std::string& id) { return 1 << (LevelOf(id) - 1); }

// The generator family that makes an item's chain, or 0. A family is a chain whose parts merge into generators.
inline int FamilyOf(const std::string& id) {
  const std::string firstOfChain = Split(Text(Chain(ChainOf(id)), "Value"), ',').at(0);
  for (const Json& row : Table("Item_Data")) {
    const bool ofFamily = Number(row, "ItemType") == kGenerator && Number(row, "ItemLevel") > 1;
    if (ofFamily && Has(Keys(row, "DropItem"), firstOfChain)) return Number(row, "ItemTypeID");
  }
  return 0;
}

// What the levels before this one, and their orders, have paid. Milestones are left out: they can be claimed late.
inline Ids RewardsBefore(int level) {
  Ids paid;
  for (int earlier = 1; earlier < level; ++earlier) {
    std::ranges::copy(Units(Level(earlier), "Rewards"), std::back_inserter(paid));
    for (const auto& id : OrderIds(Level(earlier))) {
      std::ranges::copy(Units(Order(id), "Rewards"), std::back_inserter(paid));
    }
  }
  return paid;
}

inline Ids FreeOnFirstBoard() {
  Ids ids;
  for (const Json& row : Table("First_Board_Data")) {
    if (Number(row, "ITEM_STATUS") == 0) ids.push_back(Text(row, "ID"));
  }
  return ids;
}

// Whether every player has been given enough of a family to merge its first generator when this level starts.
inline bool OwnsFamily(int family, int level) {
  int worth = 0;
  for (const Ids& given : {FreeOnFirstBoard(), RewardsBefore(level)}) {
    for (const auto& id : given) worth += ChainOf(id) == family ? Worth(id) : 0;
  }
  return family != 0 && worth >= Worth(std::to_string(family) + "_2_4");
}

// Every key of a list of pairs is an item or one of the other keys, with a count above 0.
inline void ExpectItems(const std::string& at, const Json& pairs, const IdSet& otherKeys = {}) {
  for (const Json& pair : pairs) {
    const std::string key = Text(pair, "Key");
    EXPECT_TRUE(IsItem(key) || otherKeys.contains(key)) << at << key << " is not allowed here or does not exist";
    EXPECT_GT(Count(pair), 0) << at << "count of " << key;
  }
}

inline void ExpectUnique(const std::string& table, const Ids& ids) {
  IdSet seen;
  for (const auto& id : ids) EXPECT_TRUE(seen.insert(id).second) << At(table, id) << "listed twice";
}

}  // namespace content
