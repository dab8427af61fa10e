// Checks that the item table, its chains and drops, and the tables that list items suit the game's design. What any
// table must mean to be played on at all is the game's own table check, which the shipped tables pass as well.
#include "content.h"

namespace content {
namespace {

const std::string kVanishes = "999_999_999";

// The two lists are given by member name, so one helper serves DropItem as well as the SubType
// drops, and the message tells which of them is at fault.
void ExpectDrops(const Json& item, const char* weights, const char* countdowns) {
  const std::string at = At("Item_Data", Text(item, "ID")) + weights + ": ";
  ExpectItems(at, List(item, weights));
  // Units gives an id as often as its count says, so its size is the sum: weights of 60 and 40
  // pass, while 60 and 30 give 90 and fail.
  EXPECT_EQ(Units(item, weights).size(), 100u) << at << "sum of the weights";
  for (const Json& pair : List(item, countdowns)) EXPECT_GT(Count(pair), 0) << at << "a drop is forced every time";
}

// Rebuilds each id from the numbers read out of it, then follows it into its chain, so that the
// id, the chain's list and MergeID must agree.
TEST(ContentItems, IdsAgreeWithTheirMembersAndChains) {
  for (const auto& id : Column(Table("Item_Data"), "ID")) {
    const Ids numbers = {std::to_string(ChainOf(id)), std::to_string(KindOf(id)), std::to_string(LevelOf(id))};
    // Comparing texts also catches a number written in an odd way: "1_01_1" has the part "01", but
    // its kind prints as "1".
    ASSERT_EQ(Split(id, '_'), numbers) << At("Item_Data", id);
    EXPECT_LE(KindOf(id), kBox) << At("Item_Data", id) << "nothing can empty this kind";

    Ids steps = Split(Text(Chain(ChainOf(id)), "Value"), ',');
    // The test must stop here, as at() below would throw for a level past the end of the chain.
    ASSERT_LE(LevelOf(id), std::ssize(steps)) << At("Info_Max_Level", id) << "not listed";
    // The end mark makes the last step an ordinary case: in a chain of three, level 3 is found at
    // index 2 and its MergeID is compared with the "0" at index 3.
    steps.push_back("0");
    EXPECT_EQ(steps.at(LevelOf(id) - 1), id) << At("Info_Max_Level", id);
    EXPECT_EQ(Text(Item(id), "MergeID"), steps.at(LevelOf(id))) << At("Item_Data", id);
  }
}

TEST(ContentItems, ChainsNameItemsAndTrueSources) {
  for (const Json& chain : Table("Info_Max_Level")) {
    const std::string at = At("Info_Max_Level", Text(chain, "Key"));
    const Ids steps = Split(Text(chain, "Value"), ',');
    EXPECT_NE(Text(chain, "Source"), "") << at;
    for (const auto& source : Split(Text(chain, "Source"), ',')) {
      if (source == "Task" || source == "Shop") continue;
      // Any other source must be an item that drops the chain's first step. IsItem comes first so
      // that Item is not asked for an unknown id.
      EXPECT_TRUE(IsItem(source) && Has(Keys(Item(source), "DropItem"), steps.at(0))) << at << "source " << source;
    }
  }
}

TEST(ContentItems, TheItemsThatRulesNameExist) {
  for (const char* id : {"1_1_1", "1_1_2", "1_1_3", "1_2_4", "4_2_4", "3_1_3", "201_7_1", "203_7_1", "205_7_1",
                         "205_7_2", "207_7_1", "23_6_1", "107_6_1", "27_4_1", "300_1_1"}) {
    EXPECT_TRUE(IsItem(id)) << At("Item_Data", id) << "missing";
  }
  for (const auto& [chain, length] : std::map<int, int>{{202, 5}, {204, 6}, {206, 4}, {209, 5}, {210, 6}}) {
    const Ids steps = Split(Text(Chain(chain), "Value"), ',');
    EXPECT_EQ(std::ssize(steps), length) << At("Info_Max_Level", chain) << "must match its value table";
    for (const auto& id : steps) EXPECT_EQ(KindOf(id), kTreat) << At("Item_Data", id);
  }
  EXPECT_LT(Number(Item("1_2_4"), "StackRecharge"), 30) << At("Item_Data", "1_2_4") << "must refill within seconds";
  EXPECT_GT(Number(Item("27_4_1"), "SellPrice"), 0) << At("Item_Data", "27_4_1");
  // With a threshold of 1 the rule that keeps the best item seen does not apply, so 27_4_1, which
  // has a price, can be sold.
  EXPECT_EQ(Number(Chain(27), "LevelThreshold"), 1) << At("Info_Max_Level", 27);
}

TEST(ContentItems, SourcesHaveSoundDropsAndTheRightEnd) {
  for (const Json& item : Table("Item_Data")) {
    const int kind = Number(item, "ItemType");
    if (kind == kPlain || kind == kTreat) continue;
    const std::string at = At("Item_Data", Text(item, "ID"));
    ExpectDrops(item, "DropItem", "DropItemPoint");
    // The product is 0 as soon as one factor is, so one check covers both: 3 per stack with a
    // MaxStack of 0 fails.
    EXPECT_GT(Number(item, "NumberDropPerStack") * Number(item, "MaxStack"), 0) << at << "no charges";
    EXPECT_GT(Number(item, "StackRecharge"), 0) << at;
    EXPECT_EQ(Text(item, "DropItemLastID"), kind == kGenerator ? "" : kVanishes) << at;
    if (Number(item, "SubType") != 1) continue;
    ExpectDrops(item, "SubTypeDrop", "SubTypeDropPoint");
    EXPECT_GT(Number(item, "SubTypeRecharge"), 0) << at;
    EXPECT_GT(Number(item, "DropPerStackSubType") * Number(item, "MaxStackSubType"), 0) << at << "no sub-drops";
  }
}

TEST(ContentItems, SixFamiliesMakeTwoProductChainsEach) {
  std::map<int, int> chainsByFamily;
  for (const Json& chain : Table("Info_Max_Level")) {
    const Ids steps = Split(Text(chain, "Value"), ',');
    const int family = FamilyOf(steps.at(0));
    if (family == 0) continue;
    ++chainsByFamily[family];
    EXPECT_TRUE(steps.size() >= 7 && steps.size() <= 10) << At("Info_Max_Level", Text(chain, "Key")) << "length";
  }
  // The map holds just the families that were met, so the loop below could not notice one that has
  // no chain at all.
  EXPECT_EQ(chainsByFamily.size(), 6u) << "Item_Data.json: families";
  for (const auto& [family, chains] : chainsByFamily) EXPECT_EQ(chains, 2) << At("Item_Data", family) << "chains";
}

// Below the threshold only a price lets an item go; from it on the best item seen stays, unless the threshold is 1.
TEST(ContentItems, NoFamilyCanLoseItsLastGenerator) {
  for (const auto& id : Column(Table("Item_Data"), "ID")) {
    const int family = FamilyOf(id);
    // A family's number is also the number of its generator chain, which is why Chain(family)
    // works below. First steps are enough to reach the family, so higher levels are skipped.
    if (family == 0 || LevelOf(id) > 1) continue;
    const int threshold = Number(Chain(family), "LevelThreshold");
    EXPECT_GE(threshold, 4) << At("Info_Max_Level", family) << "parts can be removed before a generator is built";
    for (const auto& step : Split(Text(Chain(family), "Value"), ',')) {
      // With a threshold of 4, steps 1 to 3 must have no price, while step 4 and those above it
      // may have one.
      if (LevelOf(step) >= threshold) continue;
      EXPECT_EQ(Number(Item(step), "SellPrice"), 0) << At("Item_Data", step);
    }
  }
}

TEST(ContentItems, EveryDiscoveryHasItsReward) {
  std::set<int> paidLevels;
  for (const Json& row : Table("DiscoveryRewards")) {
    paidLevels.insert(Number(row, "Level"));
  }
  for (const auto& id : Table("DiscoveryList").get<Ids>()) {
    EXPECT_TRUE(IsItem(id) && paidLevels.contains(LevelOf(id))) << At("DiscoveryList", id) << "no item or no reward";
  }
}

TEST(ContentItems, BubbleRulesCoverFourKindsAndNameRealChains) {
  const Json& config = Table("Double_Bubble_Config");
  for (const char* list : {"BasePercent", "PerLevel", "Max", "GemBonus", "GemBonusMax"}) {
    EXPECT_EQ(List(config, list).size(), 4u) << At("Double_Bubble_Config", list);
  }
  for (const Json& link : List(config, "LinkedItemTypeID")) {
    for (const auto& chain : {Text(link, "Key"), Text(link, "Value")}) {
      EXPECT_TRUE(Find(Table("Info_Max_Level"), "Key", chain)) << At("Double_Bubble_Config", chain);
    }
  }
}

}  // namespace
}  // namespace content
