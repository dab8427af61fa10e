#include "economy/store/pack_count_down.h"
#include "economy/store/purchases.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "scenes/kit/kit.h"
#include "scenes/store/store_parts.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

// The gems in both the big and the small pack; it must match the catalogue below.
constexpr int kGems = 100;

class Purchase : public GameTest {
 protected:
  Purchase() {
    // The prices 4.99 and 4.98 lie on either side of the point where spending starts to be
    // recorded. The third pack pays 7 gems, so the gem count tells which pack was granted.
    const Packs catalogue{{{"big", 4.99f, "Big Pack", {{"Gem", "100"}, {"Coin", "30"}}, 6400},
                           {"small", 4.98f, "Small Pack", {{"Gem", "100"}}},
                           {product_id::kRemoveAds, 5, "No Ads", {{"Gem", "7"}}}}};
    SetTable("IAP_Config", json::Dump(catalogue));
    StartAtLevel(2);
    // Read after the start, so gems the game begins with do not count as gained.
    gemsBefore = Store().Gem();
  }
  // The cast relies on the tests running with StandInStore as their InAppStore service.
  static StandInStore& Till() { return static_cast<StandInStore&>(Service<InAppStore>()); }
  int GemsGained() const { return Store().Gem() - gemsBefore; }

  /// Opens a popup that sells the product, and presses its button.
  Ref<PackController> Ask(const std::string& productId) {
    // The popup closes itself after a purchase, so callers get a Ref, which tests false once the
    // popup has gone.
    PackController& offer = Instantiate<PackController>([&](Node& parent) -> Node& {
      const auto popup = kit::PanelPopupFrame(parent, "Offer", "", kit::kPopupWidth);
      PackController& pack = kit::AddPackController(popup.root);
      const auto buy = kit::BuyButton(popup.body, "BtnOffer", productId);
      pack.Sell(*buy);
      pack.CloseAfter(*buy);
      return popup.root;
    });
    driver->Wait(0.4);
    driver->Tap("BtnOffer");
    driver->Wait(0.4);
    return offer;
  }

  int gemsBefore;
};

TEST_F(Purchase, ACompletedOneIsPaidMarkedShownAndFinished) {
  const auto offer = Ask("big");
  Shot("store_sheet");
  EXPECT_EQ(driver->TextOf("BtnOffer"), "$4.99");
  EXPECT_EQ(driver->TextOf("transactionStatus"), "Processing");
  driver->Tap("BtnStoreBuy");
  driver->Wait(1.5);
  Shot("purchased");

  EXPECT_EQ(GemsGained(), kGems);
  EXPECT_EQ(Prefs().GetInt("big"), 1);
  EXPECT_EQ(Prefs().GetFloat("total_spended"), 4.99f);
  EXPECT_EQ(Events("iap_on_task").size(), 1u);
  EXPECT_TRUE(Till().Unfinished().empty());
  EXPECT_FALSE(offer);
  EXPECT_FALSE(driver->Find("transactionStatus"));
  EXPECT_TRUE(driver->Find("RewardPanel"));
}

TEST_F(Purchase, ACheapPackAddsNoSpendingAndAPackNameOverridesTheProduct) {
  Ask("small");
  driver->Tap("BtnStoreBuy");
  driver->Wait(1);
  EXPECT_FALSE(Prefs().HasKey("total_spended"));

  // The name is set while the sheet is already open, so it has to be looked up when the purchase
  // completes. The store sells "big", yet 7 gems are added to the 100 from before and "big" is not
  // marked.
  Ask("big")->packIdName = product_id::kRemoveAds;
  driver->Tap("BtnStoreBuy");
  EXPECT_EQ(GemsGained(), kGems + 7);
  EXPECT_EQ(Prefs().GetInt(product_id::kRemoveAds), 1);
  EXPECT_FALSE(Prefs().HasKey("big"));
}

TEST_F(Purchase, ACancelledOnePaysNothingAndItsOneNoticeClosesOnADoubleTap) {
  Ask("big");
  driver->Tap("BtnStoreCancel");
  driver->Wait(0.4);
  Shot("purchase_failed");
  EXPECT_FALSE(driver->Find("messageText"));
  EXPECT_THAT(driver->TextOf("buyStatus"), testing::StartsWith("You cancelled the purchase. Nothing was charged."));
  EXPECT_EQ(GemsGained(), 0);
  // Each gap is the wait after a tap. The second tap comes 0.3 s after the first and leaves the
  // notice open; the third comes 0.15 s after the second and closes it.
  for (const double gap : {0.3, 0.15, 0.0}) {
    EXPECT_EQ(driver->TextOf("transactionStatus"), "Purchase failed");
    driver->Down({20, 480});
    driver->Up();
    driver->Wait(gap);
  }
  EXPECT_FALSE(driver->Find("transactionStatus"));
}

TEST_F(Purchase, ACancelledOneIsToldInThePlayersLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"DE", "Kauf fehlgeschlagen\nDu hast den Kauf abgebrochen. Es wurde nichts berechnet."},
      {"JP", "購入に失敗しました\n購入をキャンセルしました。料金は発生していません。"}};
  for (const auto& [language, says] : cases) {
    Locale().SetLanguage(language);
    const auto offer = Ask("big");
    driver->Tap("BtnStoreCancel");
    driver->Wait(0.4);
    Shot(fmt::format("purchase_cancelled_{}", language));
    EXPECT_THAT(driver->TextOf("transactionStatus") + "\n" + driver->TextOf("buyStatus"), testing::StartsWith(says));
    offer->GetNode().Destroy();
    // The failure notice stays for about 4 s, so this lets it go before the next language is
    // tried.
    driver->Wait(4);
  }
}

// The catalogue's names are English and shared by a whole series of packs; the sheet says what the panel said.
TEST_F(Purchase, TheStoresSheetNamesThePackAsItsPanelDoesInThePlayersLanguage) {
  constexpr const char* kPicnic = "com.norv.game.tavora.daily1_2_sale";
  SetTable("IAP_Config", json::Dump(Packs{{{kPicnic, 1.99f, "Energy Snack", {{"Energy", "80"}}}}}));
  // The fixture has already started the game with its own catalogue, so a restart is needed to
  // sell from this one.
  Restart();
  for (const auto& [language, name] : {std::pair{"EN", "Energy Picnic"}, {"RU", "Бодрящий пикник"}}) {
    Locale().SetLanguage(language);
    const auto offer = Ask(kPicnic);
    Shot(fmt::format("store_sheet_{}", language));
    EXPECT_EQ(driver->TextOf("Lines/title"), name);
    EXPECT_EQ(driver->TextOf("Lines/detail"), "$1.99");
    driver->Tap("BtnStoreCancel");
    driver->Wait(0.4);
    offer->GetNode().Destroy();
    driver->Wait(4);
  }
}

TEST_F(Purchase, AFailureEndsTheWaitEvenWhenThePopupHasGone) {
  Till().failWith = PurchaseFailureReason::PaymentDeclined;
  // The popup goes while the sheet is still open, so the outcome has to reach the player without
  // it.
  Ask("big")->GetNode().Destroy();
  driver->Tap("BtnStoreBuy");
  // The notice is still up 3.8 s after the tap and gone at 4.2 s.
  driver->Wait(3.8);
  EXPECT_THAT(driver->TextOf("buyStatus"), testing::StartsWith("The payment was declined."));
  driver->Wait(0.4);
  EXPECT_FALSE(driver->Find("transactionStatus"));
  EXPECT_EQ(GemsGained(), 0);
}

TEST_F(Purchase, OneReportedTwiceAfterItsPopupHasGoneIsPaidOnce) {
  int announced = 0;
  Purchases().onGranted.Subscribe(Store(), [&](const Product&) { ++announced; });
  // A stalled store takes the payment but reports nothing until ReportUnfinished(), so the wait
  // panel stays up through the 7 s.
  Till().stalled = true;
  Ask("big")->GetNode().Destroy();
  driver->Tap("BtnStoreBuy");
  driver->Wait(7);
  Shot("processing");
  // Both reports concern the same purchase and no time passes between them; just one may pay and
  // announce.
  Till().ReportUnfinished();
  Till().ReportUnfinished();
  driver->Wait(0.1);

  EXPECT_EQ(GemsGained(), kGems);
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(Till().Unfinished().empty());
  EXPECT_FALSE(driver->Find("transactionStatus"));
}

TEST_F(Purchase, OneWithoutATransactionIdIsAFailureOfTheStoreAndLeavesLaterOnesAlone) {
  const auto offer = Ask("big");
  // An id made of a single space counts as missing. The sheet from Ask() stays open, so the
  // ordinary purchase can follow below.
  Till().onPurchaseComplete(Product{.id = "big", .transactionId = " "});
  driver->Wait(0.2);
  ExpectError("without a transaction id");
  EXPECT_EQ(GemsGained(), 0);
  EXPECT_FALSE(Prefs().HasKey("big"));
  EXPECT_EQ(driver->TextOf("transactionStatus"), "Purchase failed");

  driver->Tap("BtnStoreBuy");
  driver->Wait(1.5);
  EXPECT_EQ(GemsGained(), kGems);
  EXPECT_TRUE(Till().Unfinished().empty());
}

TEST_F(Purchase, AProductWithoutAPackIsLoggedAndLeftUnfinished) {
  Ask("big");
  // The catalogue is emptied after the sheet opens, so the paid product has no pack to grant. The
  // purchase stays with the store, and after the restart, with the catalogue back, it is reported
  // again and paid.
  Assets().OverrideTable("IAP_Config", "{}");
  driver->Tap("BtnStoreBuy");
  driver->Wait(1.1);
  ExpectError("No pack");
  EXPECT_EQ(GemsGained(), 0);

  Restart();
  driver->Wait(1.1);
  EXPECT_EQ(GemsGained(), kGems);
}

TEST_F(Purchase, ATimedPackCountsDownOrStartsOver) {
  // Whole multiples of 64 s, which a stored stamp holds exactly. Like every countdown, the label rounds up.
  const struct {
    // Seconds since the stored stamp. The row without one has to come first, since the preference
    // set by a later row would remain.
    std::optional<float> age;
    bool repeats;
    // The pack lasts 6400 s, or 01:46:40. After 3200 s half is left, 00:53:20. After 9600 s a
    // repeating pack is 3200 s into its second run and shows the same, while one that does not
    // repeat is hidden.
    const char* shown;
  } cases[] = {{{}, false, "01:46:40"}, {3200, false, "00:53:20"}, {9600, true, "00:53:20"}, {9600, false, nullptr}};
  const float now = static_cast<float>(Clock::Now().local);
  for (const auto& row : cases) {
    // The clock is set back for every row, so the time waited in earlier rows does not add up.
    World::Current().wallClock = WallClock(ToolHelper::ConvertFromUnixTime(now - 0.5));
    if (row.age) Prefs().SetFloat("big_timestamp", now - *row.age);
    PackCountDown& timer = Instantiate<PackCountDown>([&](Node& parent) -> Node& {
      const auto label = kit::Label(parent, "Timer");
      const auto countDown = label.With<PackCountDown>();
      countDown->packId = "big";
      countDown->shouldResetPackCountdown = row.repeats;
      countDown->coundownText = label;
      countDown->countDownRoot = label;
      return label;
    });
    driver->Wait(1.5);
    EXPECT_EQ(timer.countDownRoot->ActiveSelf(), row.shown != nullptr);
    EXPECT_EQ(timer.coundownText->GetText(), row.shown ? row.shown : "");
  }
}

}  // namespace
}  // namespace tavora
