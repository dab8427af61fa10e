/*
 * Takes, buys and declines the game's offers as a player would, then checks the currencies, the
 * stored purchases and which icons and popups remain. Press names a container and a button in it,
 * ConfirmPurchase and FinishVideo complete what that button began, and CloseRewards clears the
 * reward away. What one step leaves behind feeds the next, so the order of taps within a test
 * matters. Offers that depend on time are moved along with Restart or Away.
 */
#include "board/scene/game_play_controller.h"
#include "economy/ads/ads_controller.h"
#include "economy/ads/video_placements.h"
#include "economy/offers/cash_exchange_controller.h"
#include "economy/offers/offer_clock.h"
#include "economy/offers/pack_stater_data.h"
#include "economy/offers/relax_corner_controller.h"
#include "economy/offers/remove_ads.h"
#include "economy/offers/starter_offer.h"
#include "foundation/core/clock.h"
#include "foundation/core/scene_controller.h"
#include "foundation/core/tool_helper.h"
#include "platform/in_app_store.h"
#include "shop_fixture.h"

namespace tavora {
namespace {

// A relax corner whose steps pay these coins.
std::string CoinLadder(std::initializer_list<const char*> coins) {
  // The tests give each step a decimal place of its own, so the gold total tells which steps were
  // paid: 4321 is the first four, once each.
  Packs ladder;
  for (const char* amount : coins) ladder.packs.push_back({.Items = {{"Coin", amount}}});
  return json::Dump(ladder);
}

class Offers : public ShopTest {
 protected:
  /// A ladder of coin steps, opened with no coins in hand, and its first video watched and collected.
  void StartWithTheFirstRelaxStepWatched(std::initializer_list<const char*> steps) {
    // The table has to be set before the start, and the gold is cleared before the video, so that
    // afterwards it holds the first step alone.
    SetTable("relax_corner", CoinLadder(steps));
    Start();
    Store().SetGold(0);
    Press("RightIcons", "RelaxCornerIcon");
    Press("RelaxCorner", "watchAdsBtn");
    FinishVideo();
    CloseRewards();
  }
};

TEST_F(Offers, TheStarterOfferMovesToItsSecondPackAndEndsWhenBought) {
  Start(3);
  EXPECT_FALSE(driver->Find("goStarterPackIcon"));
  // Level 3 is too early for the offer; at level 4 the restart brings up its first pack.
  Store().SetLevel(4);
  Restart();
  EXPECT_EQ(driver->TextOf("saleText"), "75%\nOff");
  // A hundred seconds past the first pack's life the second one takes its place. Buying that one
  // ends the offer although the first was not bought.
  Restart(IAPPackHelper::GetPack(product_id::kStarter1)->packLifeTime + 100);
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("saleText"), "90%\nOff");
  Press("RightIcons", "goStarterPackIcon");
  Shot("offer_starter");
  Press("StarterPackPanel", "BtnBuy");
  ConfirmPurchase();
  EXPECT_EQ(Prefs().GetInt(product_id::kStarter2), 1);
  EXPECT_FALSE(driver->Find("goStarterPackIcon"));
}

TEST_F(Offers, EnergyDoublesInPriceUpToItsCap) {
  Start();
  // The price starts at 5 gems and doubles with each purchase: after three it is 5 * 8 = 40. It
  // stops at 320, which is six doublings, however many follow. Owning exactly the price makes a
  // gem count of 0 prove what was charged.
  for (const auto& [bought, price] : {std::pair{0, 5}, {3, 40}, {40, 320}}) {
    Store().GetGameData().BuyEnergyByGem = bought;
    Store().SetGem(price);
    const int energy = Store().Energy();
    driver->Tap("BtnEnergy");
    driver->Wait(0.5);
    Shot("offer_energy");
    Press("BuyEnergyPanel", "BtnGem");
    EXPECT_EQ(Store().Gem(), 0);
    EXPECT_EQ(Store().Energy(), energy + 100);
    EXPECT_EQ(SavedRecord().BuyEnergyByGem, bought + 1);
    CloseRewards();
    EXPECT_FALSE(PopupFrame::AnyOpen());
  }
  EXPECT_GT(Progress(Mission::BuyEnergy), 0);
}

TEST_F(Offers, DecliningEverythingEndsWithNoPopup) {
  Start(7);
  // The value a purchase leaves behind, so the starter pack counts as bought here.
  Prefs().SetInt(product_id::kStarter1, 1);
  driver->Tap("BtnEnergy");
  driver->Wait(0.5);
  // Each refusal opens the next offer: the energy panel leads to the shop and the shop to the
  // relax corner, where the chain must end.
  Press("BuyEnergyPanel", "BtnClose");
  Press("ShopPanel", "BtnClose");
  EXPECT_EQ(FindAllInScenes<RelaxCornerController>().size(), 1u);
  Press("RelaxCorner", "BtnClose");
  EXPECT_FALSE(PopupFrame::AnyOpen());
  EXPECT_FALSE(Store().showPopup);

  // One gem short of the first price. The button then leads to the shop, and closing that returns
  // to the energy panel with the gems untouched.
  Store().SetGem(4);
  driver->Tap("BtnEnergy");
  driver->Wait(0.5);
  Press("BuyEnergyPanel", "BtnGem");
  Press("ShopPanel", "BtnClose");
  Press("BuyEnergyPanel", "BtnClose");
  EXPECT_EQ(Store().Gem(), 4);
  EXPECT_FALSE(PopupFrame::AnyOpen());
  EXPECT_FALSE(Store().showPopup);
}

TEST_F(Offers, TheExchangeTakesFromOneGemToAThousand) {
  Start();
  Store().SetGem(1001);
  Store().SetGold(0);
  driver->Tap("BtnCoins");
  driver->Wait(0.5);
  Slider& slider = *FindInScenes<CashExchangeController>()->Slider;
  // Far below one gem in a thousand, yet the least that can be exchanged is one.
  slider.SetValue(0.0005f);
  EXPECT_EQ(driver->TextOf("txtGem"), "1");
  slider.SetValue(1);
  driver->Frame();
  Shot("offer_exchange");
  Press("CashExchangePanel", "BtnConvert");
  // A full slider takes 1000 of the 1001 gems. The second exchange takes the last one, and 1001
  // gems at 25 coins make 25025. With no gems left the button is gone.
  EXPECT_EQ(Store().Gem(), 1);
  Press("CashExchangePanel", "BtnConvert");
  EXPECT_EQ(Store().Gold(), 25025);
  EXPECT_FALSE(driver->Find("BtnConvert"));
  Press("CashExchangePanel", "BtnClose");
  EXPECT_FALSE(Store().showPopup);
}

TEST_F(Offers, ADoubleTapBuysEnergyOrExchangesGemsOnce) {
  Start();
  Store().SetGem(2000);
  Store().SetGold(0);
  const int energy = Store().Energy();
  driver->Tap("BtnEnergy");
  driver->Wait(0.5);
  DoubleTap("BuyEnergyPanel", "BtnGem");
  // One purchase at 5 gems; a second one would have cost more and added another 100 energy.
  EXPECT_EQ(Store().Gem(), 1995);
  EXPECT_EQ(Store().Energy(), energy + 100);
  // The second tap may have closed the rewards already.
  if (driver->Find("RewardPanel")) CloseRewards();
  // The second half of the test needs a free screen, whichever tap closed the rewards.
  ASSERT_TRUE(driver->WaitUntil([] { return !PopupFrame::AnyOpen(); }, 3));
  driver->Wait(1.5);

  driver->Tap("BtnCoins");
  driver->Wait(0.5);
  FindInScenes<CashExchangeController>()->Slider->SetValue(1);
  driver->Frame();
  DoubleTap("CashExchangePanel", "BtnConvert");
  EXPECT_EQ(Store().Gem(), 995) << "the slider, back at one gem, must not exchange that one too";
  // Killed straight after the exchange, so the 25000 coins for 1000 gems must be in the save
  // already.
  Kill();
  StartGame();
  EXPECT_EQ(Store().Gold(), 25000) << "an exchange is saved at once";
}

TEST_F(Offers, BuyingTheRestOfTheLadderPaysOnlyWhatIsLeft) {
  SetTable("relax_corner", CoinLadder({"1", "20", "300", "4000", "50000", "600000"}));
  Start();
  Store().SetGold(0);
  Press("RightIcons", "RelaxCornerIcon");
  Press("RelaxCorner", "watchAdsBtn");
  FinishVideo();
  EXPECT_EQ(Store().Gold(), 1);
  CloseRewards();
  Shot("offer_relax");
  EXPECT_TRUE(driver->Find("waitBtn"));
  // The next video is offered only after the cooldown; the three seconds are a margin.
  EXPECT_TRUE(
      driver->WaitUntil([&] { return driver->Find("watchAdsBtn"); }, Ads().GetAdsCooldownSecond("Ad_Relax") + 3));
  Press("RelaxCorner", "buyRestBtn");
  ConfirmPurchase();
  // The first step's coin is in the gold already, so the purchase adds 654320. Paying the whole
  // ladder would give 654322.
  EXPECT_EQ(Store().Gold(), 654321);
  EXPECT_TRUE(driver->Find("comebackLateMessage"));
  EXPECT_FALSE(driver->Find("buyRestBtn"));
  Restart(kSecondsPerDay);
  EXPECT_EQ(RelaxCornerController::CurrentRewardIndex(), 0);
}

// The step is the one due when the video pays: a day that turns meanwhile starts the ladder again.
TEST_F(Offers, TheRelaxCornerPaysTheStepDueWhenItsVideoEnds) {
  StartWithTheFirstRelaxStepWatched({"1", "20", "300"});
  ASSERT_TRUE(
      driver->WaitUntil([&] { return driver->Find("watchAdsBtn"); }, Ads().GetAdsCooldownSecond("Ad_Relax") + 3));
  Store().SetGold(0);
  Press("RelaxCorner", "watchAdsBtn");
  // Midnight passes while the video is open. The second step was due when it started, but the new
  // day resets the ladder, so it pays 1 coin and not 20.
  driver->Away(SecondsBetween(Clock::Now(), Clock::NextMidnight()) + 1);
  // Reminders that fell due meanwhile show their banners over the video for a while.
  driver->Wait(3.1);
  ASSERT_TRUE(driver->WaitUntil([&] { return !driver->Find("NotificationBanner"); }, 60));
  FinishVideo();
  EXPECT_EQ(Store().Gold(), 1);
  EXPECT_EQ(RelaxCornerController::CurrentRewardIndex(), 1);
}

TEST_F(Offers, TheRestBoughtButPaidOnlyAtTheNextLaunchPaysWhatWasLeftAndEndsTheLadder) {
  StartWithTheFirstRelaxStepWatched({"1", "20", "300", "4000"});
  Press("RelaxCorner", "buyRestBtn");
  // Stalls the store before the confirmation, so the purchase is made but not delivered when the
  // game dies.
  static_cast<StandInStore&>(Service<InAppStore>()).stalled = true;
  ConfirmPurchase();
  Kill();

  StartGame();
  driver->Wait(1.1);
  // One coin from the video and 4320 for the rest. The index then equals the number of packs,
  // which means that no step is left.
  EXPECT_EQ(Store().Gold(), 4321);
  EXPECT_EQ(Prefs().GetInt(product_id::kRelaxCanvas), 1);
  EXPECT_EQ(RelaxCornerController::CurrentRewardIndex(), std::ssize(RelaxCornerController::ReadLadder().packs));
  Press("RightIcons", "RelaxCornerIcon");
  EXPECT_TRUE(driver->Find("comebackLateMessage"));
  EXPECT_FALSE(driver->Find("watchAdsBtn"));
}

TEST_F(Offers, AdsGoAwayForASpellOrForGood) {
  Start();
  Press("RightIcons", "RemoveAdsIcon");
  Shot("offer_remove_ads");
  EXPECT_FALSE(driver->Find("txtSpellLeft"));
  Press("RemoveAdsPanel", "watchAdsBtn");
  FinishVideo();
  EXPECT_TRUE(AdsController::IsInAdFreeSpell());
  // The video that earned the spell does not stay in the day's count of views.
  EXPECT_EQ(ViewsToday(RemoveAdsPanel::adsName), 0);
  driver->Wait(60);
  Press("RightIcons", "RemoveAdsIcon");
  Shot("offer_remove_ads_spell");
  // A minute has gone by, so a spell of half an hour has 28 or 29 minutes left.
  EXPECT_THAT(driver->TextOf("txtSpellLeft"), testing::MatchesRegex("00:2[89]:[0-9][0-9]"));
  Press("RemoveAdsPanel", "BtnBuy");
  ConfirmPurchase();
  CloseRewards();
  EXPECT_FALSE(driver->Find("RemoveAdsIcon"));
}

TEST_F(Offers, TheDailyPanelShowsOnePackOfEachPoolAndLeadsToTheShop) {
  Start();
  Press("RightIcons", "DailyOfferIcon");
  Shot("offer_daily");
  // The container also holds packs that are not on offer, so only the active children are counted.
  EXPECT_EQ(std::ranges::count_if(driver->Get("DailyPacks").Children(), &Node::ActiveSelf), 3);
  // The test does not assume which packs are shown; it takes the first active one and follows it
  // by name.
  const std::string bought = (*std::ranges::find_if(driver->Get("DailyPacks").Children(), &Node::ActiveSelf))->name;
  Press(bought, "BtnBuy");
  ConfirmPurchase();
  CloseRewards();
  EXPECT_FALSE(driver->Find(bought)) << "a daily pack is bought once a day";
  // The bought pack leaves a gap; no other pack moves into its place.
  EXPECT_EQ(std::ranges::count_if(driver->Get("DailyPacks").Children(), &Node::ActiveSelf), 2);
  EXPECT_FALSE(json::Parse<PackStaterData>(Prefs().GetString(PackStaterData::kKey)).IsUnbought(bought));
  Press("DailyPackPanel", "BtnShop");
  EXPECT_TRUE(ShopPanelController::FindOpen());
}

TEST_F(Offers, TheMissionPanelsBannerSellsOnce) {
  Start(7);
  Press("LeftIcons", "DailyMissionBtn");
  Shot("offer_banner");
  Press(product_id::kNewStarter1, "BtnBuy");
  ConfirmPurchase();
  CloseRewards();
  // The two starter offers end separately: buying from the banner leaves the ordinary one active.
  EXPECT_FALSE(kNewStarterOffer.IsActive());
  EXPECT_TRUE(kStarterOffer.IsActive());
  // Passes when the banner is gone, and also when it is still there but its button cannot be
  // tapped.
  EXPECT_FALSE(driver->Find(product_id::kNewStarter1) && driver->CanTap("Place/BtnBuy"));
}

TEST_F(Offers, TheHourglassOfferLeadsToTheShopOnTheBoard) {
  Start();
  GoTo(kMergeScene);
  // Puts the offer up directly instead of playing until it appears. The template belongs to
  // GamePlayController, so the board scene has to be loaded first.
  Instantiate(GamePlayController::Instance().HourglassCanvas);
  driver->Wait(0.5);
  Shot("offer_hourglass");
  Press("HourglassCanvas", "BtnShop");
  EXPECT_TRUE(driver->Find("ItemShop"));
}

}  // namespace
}  // namespace tavora
