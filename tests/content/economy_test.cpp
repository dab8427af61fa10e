// Checks the tables of prices, packs, advertisements, missions and the event pass.
#include "content.h"

namespace content {
namespace {

// The pack checks add a short name to this start, so "starter" does not also count the
// "newstarter" packs.
const std::string kProductPrefix = "com.norv.game.tavora.";

// A pass level without itemVip throws here, while one whose itemVip lacks items gives an empty
// list.
Ids PaidRewards(const Json& passLevel) { return Column(List(passLevel.at("itemVip"), "items"), "typeReward"); }

TEST(ContentEconomy, EveryPieceHasAFreeSkinAndTwoPaidOnes) {
  std::map<std::string, std::vector<int>> prices;
  for (const Json& row : List(Table("decoration_data"), "decorationsCollection")) {
    prices[std::to_string(Number(row, "id"))] = List(row, "skinPrices").get<std::vector<int>>();
  }
  // This has to come before the loop: looking up a missing id in the map adds an empty entry and
  // would change the size.
  EXPECT_EQ(prices.size(), Table("Level_Data").size()) << "decoration_data.json";
  for (const auto& furniture : Column(Table("Level_Data"), "FunitureID")) {
    // The piece's number is the part after the first underscore, so an id ending in "_7" looks up
    // "7". An id without an underscore throws.
    const std::string id = Split(furniture, '_').at(1);
    const auto& skins = prices[id];
    // Four prices are expected, the first two 0 and the last two above it. The size is tested
    // first, so a piece without prices fails here and is not indexed.
    EXPECT_TRUE(skins.size() == 4 && skins[0] == 0 && skins[1] == 0 && skins[2] > 0 && skins[3] > 0)
        << At("decoration_data", id) << testing::PrintToString(skins);
  }
}

TEST(ContentEconomy, AllSevenClassesListEveryRewardedPlacement) {
  const Json& table = Table("Player_Classify_Data");
  for (const auto& [list, size] : std::map<std::string, int>{
           {"moneyThreshold", 3}, {"LevelThresholds", 3}, {"adsSettingsCollection", 7}, {"adsFullConditions", 7}}) {
    // Asserted, because the code below indexes the first entry and then all seven.
    ASSERT_EQ(std::ssize(List(table, list.c_str())), size) << At("Player_Classify_Data", list);
  }
  const Ids names = Column(List(table["adsSettingsCollection"][0], "adsSettings"), "adsName");
  for (const char* name :
       {"Ad_Relax", "remove_interstitial", "Ad_EnergyItem", "Ad_ShopRefresh", "Ad_ShopItem", "Ad_Gem", "Ad_Coin",
        "Get_Free", "Ad_EnergyChest", "Ad_EnergyChest_1", "Ad_EnergyChest_2_22", "Ad_Bubble", "Ad_ItemRecharge",
        "Ad_Luckygift_Bubble", "Ad_Luckygift_Map", "MilestoneX2", "LevelUpx2"}) {
    // The names come from the first class alone; the loop below extends the result to the others
    // by comparing their lists with this one.
    ASSERT_TRUE(Has(names, name)) << At("Player_Classify_Data", name) << "missing";
  }
  for (int index = 0; index < 7; ++index) {
    const Json& settings = List(table["adsSettingsCollection"][index], "adsSettings");
    // The lists must agree in order as well as in content. As Ad_Relax was found in the first, its
    // lookup on the next line cannot come back null.
    ASSERT_EQ(Column(settings, "adsName"), names) << At("Player_Classify_Data", index);
    EXPECT_EQ(Number(*Find(settings, "adsName", "Ad_Relax"), "adsQuota"), 20) << At("Player_Classify_Data", index);
  }
}

TEST(ContentEconomy, TheCatalogueHoldsEveryPack) {
  const Json& packs = List(Table("IAP_Config"), "packs");
  const Ids ids = Column(packs, "PackID");
  // A repeated id would also throw off the counts by name further down.
  ExpectUnique("IAP_Config", ids);
  for (const Json& pack : packs) {
    ExpectItems(At("IAP_Config", Text(pack, "PackID")), List(pack, "Items"), kCurrencies);
    // A price that is left out reads as 0 and fails here too.
    EXPECT_GT(pack.value("Price", 0.0), 0) << At("IAP_Config", Text(pack, "PackID"));
  }
  const std::map<std::string, int> counts = {{"starter", 2},  {"newstarter", 2}, {"relaxcanvas", 1}, {"removeads", 1},
                                             {"goldpass", 1}, {"gem", 6},        {"bundle", 3},      {"daily1_", 6},
                                             {"daily2_", 6},  {"daily3_", 6}};
  for (const auto& [name, count] : counts) {
    const std::string start = kProductPrefix + name;
    // Packs are counted by how their ids start, so "gem" stands for six ids with different
    // endings. A pack whose name is not in the map passes unnoticed.
    EXPECT_EQ(std::ranges::count_if(ids, [&](auto& id) { return id.starts_with(start); }), count)
        << At("IAP_Config", start);
  }
  const Json* removeAds = Find(packs, "PackID", kProductPrefix + "removeads");
  // The price is read as a float, so that 4.99 in the table rounds to the same value as the limit.
  EXPECT_TRUE(removeAds && removeAds->value("Price", 0.0f) >= 4.99f)
      << At("IAP_Config", "removeads") << "interstitials stop only once 4.99 is spent";
}

TEST(ContentEconomy, LadderSlotsAndMissionsAreComplete) {
  const Json& steps = List(Table("relax_corner"), "packs");
  EXPECT_EQ(steps.size(), 20u) << "relax_corner.json";
  for (const Json& step : steps) {
    // ExpectItems has nothing to complain about in an empty list, so emptiness is checked apart.
    EXPECT_FALSE(List(step, "Items").empty()) << At("relax_corner", Text(step, "PackID"));
    ExpectItems(At("relax_corner", Text(step, "PackID")), List(step, "Items"), kCurrencies);
  }
  EXPECT_EQ(Table("Buy_Slot").size(), 32u) << "Buy_Slot.json";
  EXPECT_EQ(Table("DailyMissions").size(), 10u) << "DailyMissions.json";
  int id = 0;
  for (const Json& mission : Table("DailyMissions")) {
    const Ids rewards = Keys(mission, "Rewards");
    // The ids must run from 1 upwards in table order. The increment happens in this check, and the
    // messages after it use the new number.
    EXPECT_EQ(Number(mission, "ID"), ++id) << "DailyMissions.json";
    EXPECT_GT(Number(mission, "Count"), 0) << At("DailyMissions", id);
    EXPECT_TRUE(rewards.size() == 1 && kCurrencies.contains(rewards[0])) << At("DailyMissions", id) << "reward";
  }
}

TEST(ContentEconomy, TheItemShopCanFillItsSlotsAtLevelFive) {
  // Chains are collected, not items, so two levels of one chain offered for gems count once.
  std::map<std::string, std::set<int>> chainsByPayment;
  ExpectUnique("Shop_Item_Config", Column(Table("Shop_Item_Config"), "ID"));
  for (const Json& entry : Table("Shop_Item_Config")) {
    const std::string id = Text(entry, "ID"), at = At("Shop_Item_Config", id);
    // Asserted because ChainOf throws for an unknown item.
    ASSERT_TRUE(IsItem(id)) << at;
    EXPECT_EQ(Number(entry, "Type_ID"), ChainOf(id)) << at;
    EXPECT_GT(Number(entry, "Limit"), 0) << at;
    // Units repeats a key by its count, so a gem price of 0 does not pass.
    EXPECT_TRUE(Has(Units(entry, "Cost"), "Gem")) << at << "order cards show the gem price of what is on sale";
    // Entries for later levels have had their own checks by now but do not help to fill the shop
    // at level 5. One without a threshold reads as 0 and counts.
    if (Number(entry, "LevelThreshold") > 5) continue;
    for (const auto& currency : Keys(entry, "Cost")) chainsByPayment[currency].insert(ChainOf(id));
    if (Number(entry, "Ads") == 1) chainsByPayment["Ads"].insert(ChainOf(id));
  }
  // An entry may count under several payments: one priced in gems that also has Ads set to 1 adds
  // its chain to both.
  for (const char* payment : {"Ads", "Gem", "Coin"}) {
    EXPECT_GE(chainsByPayment[payment].size(), 6u) << At("Shop_Item_Config", payment) << "too few chains";
  }
}

TEST(ContentEconomy, ThePassRisesThroughThirtyLevelsWithItsPerksInPlace) {
  const Json& levels = List(Table("item_event_pass_data"), "ItemEventPass");
  ASSERT_EQ(levels.size(), 30u) << "item_event_pass_data.json";
  for (int index = 0; index < 30; ++index) {
    const std::string at = At("item_event_pass_data", index);
    // The first level is compared with 0, so its requirement must be above that, and each later
    // one must exceed the level before it.
    const int before = index == 0 ? 0 : Number(levels[index - 1], "ticketRequire");
    EXPECT_GT(Number(levels[index], "ticketRequire"), before) << at;
    // Comparing with the condition tests both ways: the perk is on the first level and on no
    // other. The next line does the same for the tenth.
    EXPECT_EQ(Has(PaidRewards(levels[index]), "UprgadeEnergy"), index == 0) << at;
    EXPECT_EQ(Has(PaidRewards(levels[index]), "NewCustomer"), index == 9) << at;
    for (const char* track : {"itemFree", "itemVip"}) {
      const Json& rewards = List(levels[index].at(track), "items");
      // Either track must give something, and at most three things, on each level.
      EXPECT_TRUE(!rewards.empty() && rewards.size() <= 3) << at << track;
      for (const Json& reward : rewards) {
        const std::string key = Text(reward, "typeReward");
        const bool known = IsItem(key) || kCurrencies.contains(key) || key == "UprgadeEnergy" || key == "NewCustomer";
        EXPECT_TRUE(known && Number(reward, "number") > 0) << at << key;
      }
    }
  }
}

TEST(ContentEconomy, TheShippedSwitchesSuitARelease) {
  const Json& season = Table("event_pass_data");
  // The dates are compared as text, which follows the calendar as long as they begin with a
  // four-digit year. A start left out reads as empty and passes; an end left out fails.
  EXPECT_TRUE(season.value("active", false) && Text(season, "dayStart") < "2025" && Text(season, "dayEnd") > "2060")
      << "event_pass_data.json: " << season;
  EXPECT_EQ(Text(Table("version_data"), "androidVersion"), "1.0.0") << "version_data.json";
  // A missing switch reads as false, so leaving it out passes as well.
  EXPECT_FALSE(Table("new_update").value("show", false)) << "new_update.json";
  EXPECT_TRUE(List(Table("test_ids"), "ids").empty()) << "test_ids.json";
  EXPECT_EQ(Text(Table("remote_CMP"), "type"), "1") << "remote_CMP.json: consent must be asked";
  const Json& purse = List(Table("collectible_data"), "collectibles");
  const auto isEnergy = [](const Json& row) { return Number(row, "id") == 3000000 && Number(row, "amount") > 0; };
  // The row may stand anywhere in the list, but its amount must be above 0.
  EXPECT_TRUE(std::any_of(purse.begin(), purse.end(), isEnergy)) << At("collectible_data", 3000000) << "no energy";
}

}  // namespace
}  // namespace content
