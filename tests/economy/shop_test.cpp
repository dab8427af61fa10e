/*
 * Works the shop through its buttons and checks the wallet, the reward queue and the stock after
 * each sale. ShopWares runs two tests over the rows of kWares: one tries to buy with too little,
 * then with the exact price, and restarts; the other taps twice. The remaining tests cover the
 * lock, layout, level bands, restocking at noon and midnight, and the energy countdown. Tables
 * have to be set before the game starts, while balances and preferences are set once it runs.
 */
#include "economy/offers/offer_clock.h"
#include "economy/offers/pack_stater_data.h"
#include "economy/shop/item_slots.h"
#include "economy/store/iap_pack_helper.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "shop_fixture.h"

namespace tavora {
namespace {

// The one item can be had for gems, for coins or for a video, so it is the sole candidate for
// every slot, however that slot is paid. Limit 2 is the stock a freshly rolled slot begins with.
constexpr const char* kOneOfEach =
    R"([{"ID":"2_1_3","Cost":[{"Key":"Gem","Value":"7"},{"Key":"Coin","Value":"70"}],"Ads":1,"Type_ID":2,"Limit":2}])";

// Used for a balance as well as for a gain. Now() fills it by position, so the order of the fields
// matters.
struct Wallet {
  int coins = 0, gems = 0, queued = 0;
  static Wallet Now() { return {Store().Gold(), Store().Gem(), Store().CountItemInQueue()}; }
  bool operator==(const Wallet&) const = default;
};

void PrintTo(const Wallet& wallet, std::ostream* out) {
  *out << wallet.coins << " coins, " << wallet.gems << " gems, " << wallet.queued << " queued";
}

struct Ware {
  const char* name;
  const char* tab;
  const char* owner;
  const char* button;
  /// The price is read from the button.
  std::optional<Currency> paidWith;
  // What the sale gives, without its price; the tests take the price off themselves.
  Wallet gain;
  bool video = false;
  /// Starting the game counts this one anyway.
  Mission counts = Mission::Login;
  /// One short, the shop says so and turns to the tab that sells what is missing.
  bool turnsWhenShort = false;
};

void PrintTo(const Ware& ware, std::ostream* out) { *out << ware.name; }

// Refresh has an empty gain because it costs gems but adds nothing to the wallet or the queue.
const Ware kWares[] = {
    {"Box", shop_tab::kCoins, "Box23_6_1", "BtnBuy", Currency::Coin, {.queued = 1}, false, Mission::Login, true},
    {"CoinPack", shop_tab::kCoins, "CashPack1", "BtnBuy", Currency::Gem, {.coins = 520}, false, Mission::Login, true},
    {"CoinVideo", shop_tab::kCoins, "Ad_Coin", "watchAdsBtn", {}, {.coins = 33}, true},
    {"GemVideo", shop_tab::kGems, "Ad_Gem", "watchAdsBtn", {}, {.gems = 3}, true},
    {"FreeSupply", shop_tab::kItems, "ShopBox1Tut", "claimBtn", {}, {.queued = 1}, false, Mission::TakeFreeOffer},
    {"CoinSupply", shop_tab::kItems, "Get_ForCoins", "claimBtn", Currency::Coin, {.queued = 1}},
    {"VideoSupply", shop_tab::kItems, "Ad_EnergyChest", "claimBtn", {}, {.queued = 1}, true},
    {"VideoSlot", shop_tab::kItems, "Slot0", "watchAdsBtn", {}, {.queued = 1}, true},
    {"GemSlot", shop_tab::kItems, "Slot1", "gemBtn", Currency::Gem, {.queued = 1}, false, Mission::BuyShopItem, true},
    {"CoinSlot", shop_tab::kItems, "Slot4", "coinBtn", Currency::Coin, {.queued = 1}, false, Mission::Login, true},
    {"Refresh", shop_tab::kItems, "ItemShop", "BtnRefresh", Currency::Gem, {}, false, Mission::Login, true},
};

class ShopWares : public ShopTest, public testing::WithParamInterface<Ware> {
 protected:
  /// One ware of each kind, and videos that pay amounts no other reward does.
  void StartWithOneOfEach() {
    SetTable("Shop_Item_Config", kOneOfEach);
    Start();
    // These are the amounts that the CoinVideo and GemVideo rows expect.
    Prefs().SetInt("Ad_Coinreward_value", 33);
    Prefs().SetInt("Ad_Gemreward_value", 3);
  }
};

// Starts from an empty wallet and adds the price less one, then the last coin or gem. With a price
// of 7 the first press must leave all 6 in place; the second spends exactly 7, so what remains is
// the gain alone.
TEST_P(ShopWares, OneShortChangesNothingAndEnoughPaysOnceForGood) {
  const Ware& ware = GetParam();
  StartWithOneOfEach();
  Open(ware.tab);
  Store().SetGold(0);
  Store().SetGem(0);
  Wallet expected = ware.gain;
  expected.queued += Store().CountItemInQueue();
  if (ware.paidWith) {
    const auto add = ware.paidWith == Currency::Gem ? &DataController::AddGem : &DataController::AddGold;
    (Store().*add)(std::stoi(driver->Get(ware.owner).Find(ware.button)->GetInChildren<Text>()->GetText()) - 1);
    const Wallet before = Wallet::Now();
    Press(ware.owner, ware.button);
    EXPECT_EQ(Wallet::Now(), before);
    if (ware.turnsWhenShort) {
      const bool gems = ware.paidWith == Currency::Gem;
      EXPECT_EQ(driver->TextOf("txtNotification"), gems ? "Not enough gems" : "Not enough coins");
      // The gem page comes first in shopElements and the coin page second.
      const int tab = gems ? 0 : 1;
      EXPECT_TRUE(ShopPanelController::FindOpen()->shopElements[tab]->ActiveSelf());
      Shot(fmt::format("short_{}", ware.name));
    }
    (Store().*add)(1);
    // The refusal may have turned the shop to another tab, so the ware's own tab is opened again.
    Open(ware.tab);
  }
  Press(ware.owner, ware.button);
  if (ware.video) FinishVideo();
  EXPECT_EQ(Wallet::Now(), expected);
  // The refused press must not count towards the mission. Rows that leave the default say nothing
  // about the sale, since starting the game has counted it already.
  EXPECT_EQ(Progress(ware.counts), 1);
  // Whatever is queued must be on disk already; the rest may wait for the save at quitting.
  if (ware.gain.queued > 0) {
    // Checked before Restart(), because quitting saves as well and would hide a missing save.
    EXPECT_EQ(std::ssize(SavedRecord().ListItemInQueue), expected.queued);
  }
  // Shows that the payment lasts and that the reward is not handed out again at the next start.
  Restart();
  EXPECT_EQ(Wallet::Now(), expected);
}

TEST_P(ShopWares, ADoubleTapPaysOnce) {
  const Ware& ware = GetParam();
  StartWithOneOfEach();
  Store().SetGold(1000);
  Store().SetGem(100);
  Open(ware.tab);
  Wallet expected = Wallet::Now();
  expected.coins += ware.gain.coins;
  expected.gems += ware.gain.gems;
  expected.queued += ware.gain.queued;
  if (ware.paidWith) {
    // Read before the taps, since the sale may change the button. A slot still has one item in
    // stock after the first sale, so an empty slot is not what stops a second payment.
    const int price = std::stoi(driver->Get(ware.owner).Find(ware.button)->GetInChildren<Text>()->GetText());
    (ware.paidWith == Currency::Gem ? expected.gems : expected.coins) -= price;
  }
  DoubleTap(ware.owner, ware.button);
  if (ware.video) FinishVideo();
  EXPECT_EQ(Wallet::Now(), expected);
  EXPECT_EQ(Progress(ware.counts), 1);
}

// Row names end up in the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, ShopWares, testing::ValuesIn(kWares),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShopTest, TheBoardsShopButtonShowsALockBelowTheShopsLevelSaysWhenItOpensAndOpensTheShopFromIt) {
  // The shop opens at level 5, so these are the last level without it and the first with it.
  for (const int level : {4, 5}) {
    Start(level);
    GoTo(kMergeScene);
    driver->Wait(16);
    const bool open = level >= 5;
    const Node& button = driver->Get("BtnShop");
    EXPECT_EQ(button.Find("Lock")->ActiveInHierarchy(), !open) << level;
    EXPECT_EQ(button.Find("dailyOfferNotification")->ActiveInHierarchy(), open) << "a free supply waits at " << level;
    EXPECT_EQ(button.Find("Icon")->Get<Image>()->grey, !open) << level;
    driver->Tap("BtnShop");
    driver->Wait(0.5);
    EXPECT_EQ(ShopPanelController::FindOpen() != nullptr, open) << level;
    EXPECT_EQ(driver->Find("notice") ? driver->TextOf("notice") : "", open ? "" : "The shop opens at level 5") << level;
    Shot(fmt::format("shop_button_at_level{}", level));
    // Ends this round's game so that the next Start() begins at its own level.
    Quit();
  }
}

TEST_F(ShopTest, ATallScreensExtraHeightGoesToTheTilesOfTheShortPages) {
  std::vector<float> heights;
  // Scaled to a layout width of 1080, the screens are 1920 and 2400 high. The 480 gained is shared
  // out as 160 for each of three rows on the item page and 240 for each of two on the coin page.
  for (const Vec2 size : {Vec2{540, 960}, Vec2{432, 960}}) {
    options.size = size;
    // There is no driver until the first round has started the game; the second restarts it to
    // take on the new size.
    driver ? Restart() : Start();
    OpenShop(shop_tab::kItems);
    driver->Wait(1);
    heights.push_back(driver->Get("ItemsShop/Content/ItemShop/Slots").Child(0).Size().y);
    ShopPanelController::FindOpen()->ChooseShopElement(shop_tab::kCoins);
    driver->Wait(0.5);
    heights.push_back(driver->Get("CashPacks").Child(0).Size().y);
  }
  // Each round adds the item tile first and then the coin tile, so entries two apart compare the
  // same tile on both screens.
  EXPECT_NEAR(heights[2] - heights[0], 480 / 3, 1) << "the item page's three rows";
  EXPECT_NEAR(heights[3] - heights[1], 480 / 2, 1) << "the coin page's two";
}

TEST_F(ShopTest, EachLevelBandHasItsBundleAndSupplies) {
  Start(12);
  Shot("shop_restaurant");
  // The levels lie on both sides of each border: band 0 ends at 13, band 1 runs from 14 to 31, and
  // band 2 begins at 32.
  for (const auto& [level, band] : {std::pair{13, 0}, {14, 1}, {31, 1}, {32, 2}}) {
    Store().GetGameData().Level = level;
    Open(shop_tab::kGems);
    // The level is written straight into the record, so the supplies have to be set up again to
    // follow it.
    ShopPanelController::FindOpen()->SetUpDailySupplies();
    for (int other : {0, 1, 2}) EXPECT_EQ(driver->Find(fmt::format("bundlePacks{}", other)) != nullptr, other == band);
    Shot("shop_gems");
    Press("ShopPanel", "Tab3");
    EXPECT_TRUE(driver->Find(fmt::format("DailySupplies{}", band))) << level;
  }
  Shot("shop_items");
  // The video supplies take turns. Each is looked for once the one before it has been marked as
  // used today and the supplies are set up again.
  for (const char* video : {"Ad_EnergyChest", "Ad_EnergyChest_2_22", "Ad_EnergyChest_1"}) {
    EXPECT_TRUE(driver->Find(video)) << video;
    MarkToday(video);
    ShopPanelController::FindOpen()->SetUpDailySupplies();
  }
  Press("ShopPanel", "Tab2");
  Shot("shop_coins");
}

TEST_F(ShopTest, ABoxCountsAsAPurchaseWhenTheShopCloses) {
  Start();
  Store().SetGold(1000);
  Open(shop_tab::kCoins);
  Press("Box23_6_1", "BtnBuy");
  CloseRewards();
  // The test takes an empty actionAfterClose as the sign that the visit included a purchase.
  EXPECT_FALSE(ShopPanelController::FindOpen()->actionAfterClose);
}

// A class table that leaves classes out would give every placement one view a day: it is refused for the local one.
TEST_F(ShopTest, ARemoteClassTableWithoutItsClassesLeavesTheRefreshItsThreeViews) {
  Start();
  // The table is JSON text inside a JSON string, hence the escaped quotes. It carries two lists of
  // thresholds and no classes, and it takes effect with the restart.
  options.game.remoteConfig =
      R"({"Player_Classify_Data":"{\"moneyThreshold\":[0.99,9.99,19.99],\"LevelThresholds\":[7,15,21]}"})";
  Restart();
  ExpectError("The table Player_Classify_Data is refused");
  Open(shop_tab::kItems);
  EXPECT_EQ(driver->TextOf("refreshQuotaLeft"), "3");
  Shot("refresh_views_with_a_refused_class_table");
}

TEST_F(ShopTest, AVideoSlotRolledAnewWhileItsVideoPlaysPaysItsOwnItemAndLeavesTheNewStock) {
  SetTable("Shop_Item_Config", kOneOfEach);
  Start();
  Open(shop_tab::kItems);
  const int queued = Store().CountItemInQueue();
  Press("Slot0", "watchAdsBtn");
  // Moves one second past the next restocking while the video is still open, so the slot is rolled
  // again before the reward is paid.
  driver->Away(SecondsBetween(Clock::Now(), Clock::NextNoonOrMidnight()) + 1);
  driver->Wait(0.5);
  FinishVideo();
  EXPECT_EQ(Store().CountItemInQueue(), queued + 1);
  EXPECT_EQ(Store().GetGameData().ListItemInQueue.back()->ID, "2_1_3");
  // The new stock is still the full 2; taking the reward from it would leave 1.
  EXPECT_EQ(Prefs().GetInt("active_freebies_slot_0_remain"), 2);
}

TEST_F(ShopTest, AStorePackIsPaidAndTheShopStaysOpen) {
  Start();
  Open(shop_tab::kGems);
  const Pack pack = IAPPackHelper::GetPack("com.norv.game.tavora.gem2").value();
  // The expected gems come from the catalogue's pack, so the test holds when its amount changes.
  const int expected = Store().Gem() + CountOf(pack.Items.at(0));
  Press(pack.PackID, "BtnBuy");
  ConfirmPurchase();
  EXPECT_EQ(Store().Gem(), expected);
  EXPECT_FALSE(ShopPanelController::FindOpen()->actionAfterClose);
}

TEST_F(ShopTest, NoonRestocksTheSlotsAndMidnightEverything) {
  SetTable("Shop_Item_Config", kOneOfEach);
  Start();
  const auto packsRolledAt = [] {
    return json::Parse<PackStaterData>(Prefs().GetString(PackStaterData::kKey)).TimeStamp.local;
  };
  // Jumps to 2 s before the boundary and then plays 4 s, so the boundary is crossed with the shop
  // open and the test goes on about 2 s after it.
  const auto pass = [&](Moment boundary) {
    driver->Away(SecondsBetween(Clock::Now(), boundary) - 2);
    driver->Wait(4);
  };
  const auto sellOut = [] { Prefs().SetInt("active_freebies_slot_3_remain", 0); };
  const auto stock = [] { return Prefs().GetInt("active_freebies_slot_3_remain"); };
  // The test has to begin before noon; otherwise the first boundary would be midnight and the two
  // kinds of restocking could not be told apart.
  ASSERT_LT(Clock::NextNoonOrMidnight().local, Clock::NextMidnight().local);
  // The free supply is used up in advance, so the tag shows that noon leaves it at 0 and midnight
  // brings it back.
  MarkToday("Get_Free");
  Open(shop_tab::kGems);
  Open(shop_tab::kItems);
  const double firstRoll = packsRolledAt();

  sellOut();
  pass(Clock::NextNoonOrMidnight());
  EXPECT_EQ(stock(), 2);
  EXPECT_EQ(packsRolledAt(), firstRoll);
  EXPECT_EQ(driver->TextOf("ShopBox1Tut/Recess/Tag/countDownText"), "0 Left");
  sellOut();
  // Asks for the slots again after noon's roll; the emptied slot must stay at 0.
  item_slots::Current(Store().itemsConfig);
  EXPECT_EQ(stock(), 0) << "rolled twice for one noon";

  pass(Clock::NextMidnight());
  EXPECT_EQ(stock(), 2);
  EXPECT_GT(packsRolledAt(), firstRoll);
  EXPECT_EQ(driver->TextOf("ShopBox1Tut/Recess/Tag/countDownText"), "1 Left");
  // About 2 s of the new day have gone, which leaves roughly 23:59:58.
  EXPECT_THAT(driver->TextOf("txtDailyCountdown"), testing::StartsWith("23:59:5"));

  sellOut();
  const double secondRoll = packsRolledAt();
  // Here the day passes while the game is closed, so the restocking has to happen at the start or
  // when the shop opens.
  Restart(kSecondsPerDay);
  Open(shop_tab::kItems);
  EXPECT_EQ(stock(), 2);
  EXPECT_GT(packsRolledAt(), secondRoll);
}

TEST_F(ShopTest, SlotsWithoutCandidatesStayHiddenAndALostIdForcesARoll) {
  // The item has neither a gem price nor a video, so slots 0 to 2 have nothing to offer and just
  // those from 3 on appear.
  SetTable("Shop_Item_Config", R"([{"ID":"2_1_3","Cost":[{"Key":"Coin","Value":"70"}],"Type_ID":2,"Limit":2}])");
  Start();
  Open(shop_tab::kItems);
  for (int slot = 0; slot < item_slots::kCount; ++slot)
    EXPECT_EQ(driver->Find(fmt::format("Slot{}", slot)) != nullptr, slot >= 3) << slot;
  // The table has no such id, so slot 4 is rolled again and gets the only candidate there is.
  Prefs().SetString("active_freebies_4", "9_1_9");
  EXPECT_EQ(item_slots::Current(Store().itemsConfig)[4].value().ID, "2_1_3");
}

TEST_F(ShopTest, UnlimitedEnergyRunsNoFasterWithTheShopOpen) {
  Start();
  // Two minutes are 120 s, so about 100 s remain after 20 s. If the open shop counted down as
  // well, there would be about 80.
  Store().AddUnlimitedEnergy(2);
  Open(shop_tab::kGems);
  driver->Wait(20);
  EXPECT_NEAR(Store().UnlimitedEnergyDuration(), 100, 2);
  EXPECT_THAT(ShopPanelController::FindOpen()->energyText->GetText(), testing::MatchesRegex("01:(39|4[012])"));
}

}  // namespace
}  // namespace tavora
