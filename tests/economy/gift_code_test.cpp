/*
 * Redeems gift codes through the panel and follows each answer to the player's gold or to the
 * message shown. A code waiting for its answer is kept in the pending_gift_attempts preference,
 * which outlives both the panel and the process. The tests therefore interrupt between sending and
 * paying, by destroying the panel, killing the game or stopping the disk, and compare the gold
 * with the amount before. The last test needs no server and hands its answers straight to
 * OnRedeemSuccess.
 */
#include "scenes/store/gift_code.h"

#include "economy/giftcode/gift_code_panel.h"
#include "engine/io/storage.h"
#include "foundation/core/resource_helper.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

class GiftCode : public GameTest {
 protected:
  void OpenPanel() {
    StartAtLevel(2);
    // Read anew on every call, so a test that opens the panel a second time has to keep the
    // earlier amount itself.
    goldBefore = Store().Gold();
    panel = Instantiate<GiftCodePanel>(GiftCodePanelTemplate);
    driver->Wait(0.5);
  }
  void Redeem(const std::string& code) {
    driver->Tap("inputField");
    driver->Type(code);
    driver->Wait(0.1);
    driver->Tap("redeemBtn");
  }
  /// Sends "WELCOME" and closes the panel before the server can answer.
  void RedeemAndLeave() {
    OpenPanel();
    panel->inputField->SetText("WELCOME");
    panel->OnClickRedeem();
    panel->GetNode().Destroy();
    // Destroy() leaves the node to be removed later. Removing it now, with no frame in between,
    // makes sure that the answer finds no panel.
    World::Current().lifecycle.DestroyDoomed();
  }

  // Turns empty when the panel is destroyed, so the tests use it to see that the panel has closed.
  Ref<GiftCodePanel> panel;
  int goldBefore = 0;
};

TEST_F(GiftCode, TakesFourCharactersAndMayBeTriedAgainAfterARefusal) {
  OpenPanel();
  // Three characters but six bytes in UTF-8. The code is still too short, so the entry field
  // stays.
  Redeem("äöü");
  EXPECT_TRUE(driver->Find("inputField"));
  Shot("gift_entry");

  // The field still holds the three letters, so this fourth one makes the code long enough to be
  // sent and then refused.
  Redeem("x");
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("failState"); }));
  driver->Wait(0.1);
  Shot("gift_failed");
  EXPECT_EQ(driver->TextOf("failMessage"), "This gift code does not exist. Check it and try again.");
  driver->Tap("BtnTryAgain");
  EXPECT_EQ(panel->inputField->GetText(), "");
  Redeem("CAKE");
  EXPECT_EQ(panel->inputField->GetText(), "CAKE");
}

TEST_F(GiftCode, SaysWhyACodeIsRefusedInThePlayersLanguage) {
  OpenPanel();
  const struct {
    const char* language;
    const char* code;
    const char* says;
  } cases[] = {
      {"DE", "NOSUCHCODE", "Diesen Geschenkcode gibt es nicht. Prüfe ihn und versuche es noch einmal."},
      {"JP", "NOSUCHCODE", "このギフトコードは存在しません。確認してもう一度お試しください。"},
      {"DE", "WELCOME", ""},
      {"JP", "WELCOME", "このギフトコードはすでに使用済みです。"},
      {"DE", "WELCOME", "Du hast diesen Geschenkcode schon eingelöst."},
  };
  for (const auto& [language, code, says] : cases) {
    Locale().SetLanguage(language);
    // An accepted code closes the panel, so the row after it needs a new one.
    if (!panel) panel = Instantiate<GiftCodePanel>(GiftCodePanelTemplate);
    driver->Wait(0.5);
    Redeem(code);
    if (!*says) {
      ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("RewardPanel"); }));
      driver->Tap("RewardPanel");
      ASSERT_TRUE(driver->WaitUntil([&] { return !panel; }));
      continue;
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("failState"); }));
    driver->Wait(0.3);
    Shot(fmt::format("gift_refused_{}_{}", language, code));
    EXPECT_EQ(driver->TextOf("failMessage"), says);
    driver->Tap("BtnTryAgain");
  }
}

TEST_F(GiftCode, AnAcceptedCodePaysOnceEvenIfThePanelIsGoneBeforeTheAnswer) {
  RedeemAndLeave();
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("RewardPanel"); }));
  // The amount is kept here because OpenPanel() below overwrites goldBefore with the gold that
  // already includes the gift.
  const int gold = Store().Gold();
  EXPECT_GT(gold, goldBefore);

  Kill();
  OpenPanel();
  Redeem("WELCOME");
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("failState"); }));
  EXPECT_EQ(Store().Gold(), gold);
}

TEST_F(GiftCode, ACodeAlreadyWaitingIsNotSentAgainAndItsGiftIsPaidOnce) {
  RedeemAndLeave();
  const Ref second = Instantiate<GiftCodePanel>(GiftCodePanelTemplate);
  // A leading space and small letters still make the same code, which is waiting for its answer.
  // The second panel closes without sending it again.
  second->inputField->SetText(" welcome");
  second->OnClickRedeem();
  ASSERT_TRUE(driver->WaitUntil([&] { return !second; }));
  // Leaves time for a second gift to arrive, which would show as more gold or another reward
  // panel.
  driver->Wait(1);
  EXPECT_EQ(Store().Gold(), goldBefore + 200);
  EXPECT_EQ(FindAllInScenes<RewardPanelController>().size(), 1u);
}

// Each code keeps its own attempt, so a second code does not cost an interrupted first its gift, and the next start
// asks for both again by itself.
TEST_F(GiftCode, EachWaitingCodeKeepsItsAttemptThroughAKill) {
  OpenPanel();
  for (const char* code : {"WELCOME", "FRESHBREAD"}) {
    const Ref other = Instantiate<GiftCodePanel>(GiftCodePanelTemplate);
    other->inputField->SetText(code);
    other->OnClickRedeem();
  }
  driver->Frame();
  const auto attempts = json::Parse<std::map<std::string, std::string>>(Prefs().GetString("pending_gift_attempts"));
  // The map is sorted by key, so FRESHBREAD comes first although it was entered second.
  EXPECT_THAT(attempts, testing::ElementsAre(testing::Key("FRESHBREAD"), testing::Key("WELCOME")));
  Kill();
  StartGame();
  // The key disappears once both codes are settled. The 200 gold is what WELCOME pays by itself;
  // FRESHBREAD adds no gold.
  ASSERT_TRUE(driver->WaitUntil([&] { return !Prefs().HasKey("pending_gift_attempts"); }, 5));
  EXPECT_EQ(Store().Gold(), goldBefore + 200);
  driver->Wait(1);
  panel = Instantiate<GiftCodePanel>(GiftCodePanelTemplate);
  driver->Wait(0.5);
  Redeem("WELCOME");
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("failState"); }));
  EXPECT_EQ(Store().Gold(), goldBefore + 200);
}

// The back-end has spent the code, and the game dies before the save keeps the gift.
TEST_F(GiftCode, AGiftThatTheSaveDidNotKeepIsPaidAtTheNextStartWithoutTypingTheCode) {
  OpenPanel();
  panel->inputField->SetText("WELCOME");
  panel->OnClickRedeem();
  // This frame comes before the disk is cut off, so the attempt is stored. Without it the next
  // start would have nothing to ask about.
  driver->Frame();
  DataFolder().disk.beforeStep = [](std::string_view) { throw std::runtime_error("the disk is cut off"); };
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("RewardPanel"); }));
  // Takes out the errors that the failing disk has caused, which are intended here.
  driver->TakeErrors();
  Kill();

  StartGame();
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("RewardPanel"); }, 10));
  driver->Wait(0.5);
  Shot("gift_paid_at_start");
  EXPECT_EQ(Store().Gold(), goldBefore + 200);
  EXPECT_FALSE(Prefs().HasKey("pending_gift_attempts"));
  // A further start must pay nothing, since the attempt has been removed.
  Kill();
  StartGame();
  driver->Wait(5);
  EXPECT_EQ(Store().Gold(), goldBefore + 200);
}

TEST_F(GiftCode, FailsWithAMessageWhileTheBackEndIsAway) {
  // Set before OpenPanel(), which starts the game with these options.
  options.game.backendUrl = "http://127.0.0.1:1";
  OpenPanel();
  Redeem("WELCOME");
  ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("failState"); }));
  Shot("gift_away");
  EXPECT_EQ(driver->TextOf("failMessage"), "The server cannot be reached. Check your connection and try again.");
  EXPECT_EQ(Store().Gold(), goldBefore);
}

TEST_F(GiftCode, AGiftIsCheckedWholeBeforeAnyOfItIsPaid) {
  OpenPanel();
  // Every broken list begins with 100 valid coins. If items were paid one at a time, those coins
  // would be in the gold before the bad entry was reached.
  const std::string coins = R"({"Items":[{"Key":"Coin","Value":"100"},)";
  // In order: no JSON, no items, an amount that is no number, a negative amount, and an item that
  // does not exist.
  for (const std::string& answer :
       std::vector<std::string>{"thanks", "{}", coins + R"({"Key":"Gem","Value":"many"}]})",
                                coins + R"({"Key":"Gem","Value":"-5"}]})", coins + R"({"Key":"9_9_99","Value":"1"}]})"})
    EXPECT_THROW(panel->OnRedeemSuccess(answer), std::runtime_error) << answer;
  EXPECT_EQ(Store().Gold(), goldBefore);

  const int energy = Store().Energy();
  panel->OnRedeemSuccess(coins + R"({"Key":"202_4_1","Value":"2"}]})");
  driver->Wait(0.5);
  EXPECT_EQ(Store().Gold(), goldBefore + 100);
  // This item is paid as energy at once, two times the first entry of EnergyItem.
  EXPECT_EQ(Store().Energy(), energy + 2 * ResourceHelper::EnergyItem[0]);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(driver->Find("RewardPanel"));
}

}  // namespace
}  // namespace tavora
