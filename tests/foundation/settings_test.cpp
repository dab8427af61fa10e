#include "engine/assets/localization.h"
#include "engine/host/device.h"
#include "engine/ui/image.h"
#include "foundation/account/account_controllers.h"
#include "foundation/account/login_panel_controller.h"
#include "foundation/core/audio_controller.h"
#include "platform/links.h"
#include "support/game_fixture.h"
#include "support/play_state.h"

namespace tavora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SettingsTest : public GameTest {
 protected:
  void TapAndWait(std::string_view name) {
    driver->Tap(name);
    // Gives a panel time to open or close before the next line looks for it.
    driver->Wait(0.8);
  }
  void OpenSettings() {
    // A failed ASSERT leaves only this helper, so the test that called it runs on.
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("settingBtn"); }));
    TapAndWait("settingBtn");
  }
  static std::vector<std::string> TakeLinks() {
    // Takes the list and leaves an empty one behind, so each call returns just the links opened
    // since the one before.
    return std::exchange(static_cast<SystemLinks&>(Service<Links>()).recorded, {});
  }
  void AnnounceVersion(bool obligatory) {
    // 99.0.0 is meant to be newer than any running version. Both tables are read at the next
    // start, so a Restart has to follow.
    SetTable("version_data", R"({"androidVersion":"99.0.0"})");
    SetTable("new_update", fmt::format(R"({{"show":true,"obligatory":{}}})", obligatory));
  }
};

TEST_F(SettingsTest, TheSwitchesAndTheLanguageLastAcrossARestart) {
  StartAtLevel(3);
  OpenSettings();
  EXPECT_FALSE(driver->Find("cheatPanel"));
  EXPECT_FALSE(driver->Find("saveProgressBtn"));
  driver->Tap("BtnMusic");
  Shot("settings");
  TapAndWait("BtnLanguage");
  TapAndWait("German");
  Shot("languages");
  EXPECT_EQ(driver->TextOf("BtnLanguage"), "Sprache");
  // The start-up bar says it in the language chosen.
  Quit();
  // Launch is followed frame by frame here, because the loading text is gone once the decoration
  // scene shows.
  Launch();
  std::set<std::string> said;
  for (int frames = 0; frames < 3000 && !IsShowing(kDecorationScene); ++frames) {
    if (driver->Find("Loading")) said.insert(driver->TextOf("Loading"));
    driver->Frame();
  }
  // The check for emptiness matters: Each accepts an empty set, so a bar that never appeared would
  // pass.
  EXPECT_THAT(said, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(StartsWith("Wird geladen"))));

  Restart();
  EXPECT_STREQ(Locale().Current().code, "DE");
  EXPECT_FALSE(AudioController::Instance().Music());
  // Only the music was switched off, so the sound effects must still be on.
  EXPECT_TRUE(AudioController::Instance().SFX());
}

// From the very first screen, before the player could reach the settings.
TEST_F(SettingsTest, TheFirstLaunchSpeaksTheSystemsLanguageAndAChoiceInTheSettingsWinsLater) {
  // LC_ALL goes before LANG, as the Japanese case and the C locale show. LANGUAGE is a list in
  // order of preference: Swedish is not offered, so its second entry, zh_TW, decides. With no
  // match at all the game speaks English.
  const std::tuple<const char*, Environment, const char*> cases[] = {
      {"DE", {{"LANG", "de_DE.UTF-8"}}, "Datenschutz"},
      {"JP", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ja_JP.UTF-8"}}, "プライバシー"},
      {"PT", {{"LANG", "pt_BR.UTF-8"}}, "Sua privacidade"},
      {"CN", {{"LANGUAGE", "sv:zh_TW"}, {"LANG", "sv_SE.UTF-8"}}, "你的隐私"},
      {"EN", {{"LANG", "sv_SE.UTF-8"}}, "Your Privacy"},
      {"EN", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "Your Privacy"},
      {"EN", {}, "Your Privacy"}};
  // Removes the data of the round before, since a stored language_code would win over the
  // environment.
  const auto firstLaunch = [&](const Environment& environment) {
    Kill();
    std::filesystem::remove_all(DataPath());
    options.game.engine.environment = environment;
    Launch();
  };
  for (const auto& [code, environment, title] : cases) {
    firstLaunch(environment);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Find("ConsentForm"); }));
    driver->Wait(1);
    EXPECT_EQ(driver->TextOf("ConsentForm"), title) << code;
    // The language found is stored at once, which is why a later change of the environment has no
    // effect.
    EXPECT_EQ(Prefs().GetString("language_code"), code);
    Shot(fmt::format("first_screen_{}", code));
  }

  // The first launch's language stays when the system's changes, until the player chooses one.
  firstLaunch({{"LANG", "de_DE.UTF-8"}});
  Quit();
  StartGame();
  // The system now asks for Japanese, but the stored German must stay.
  options.game.engine.environment = {{"LANG", "ja_JP.UTF-8"}};
  Restart();
  EXPECT_STREQ(Locale().Current().code, "DE");
  FinishLevelsBelow(3);
  MarkTutorialsSeen();
  declinesOffers = true;
  Restart();
  OpenSettings();
  TapAndWait("BtnLanguage");
  TapAndWait("French");
  Restart();
  EXPECT_STREQ(Locale().Current().code, "FR");
}

TEST_F(SettingsTest, TheLinksLeadOutAndTheMailIsPercentEncoded) {
  StartAtLevel(3);
  OpenSettings();
  driver->Tap("BtnPolicy");
  driver->Tap("BtnNewVersion");
  driver->Tap("BtnContact");
  // A desktop opens no store links, so the store page is its web address.
  EXPECT_THAT(TakeLinks(), ElementsAre(StartsWith("https://"), "https://tavora.example/store?id=com.norv.game.tavora",
                                       testing::MatchesRegex("mailto:[^?]+\\?subject=[^ &#]+&body=[^ &#]+")));
  // Once the device can open the market scheme, the same button must use the store's own link and
  // not the web page.
  static_cast<SystemLinks&>(Service<Links>()).openedSchemes.push_back("market");
  driver->Tap("BtnNewVersion");
  EXPECT_THAT(TakeLinks(), ElementsAre("market://details?id=com.norv.game.tavora"));
  TapAndWait("btnGiftCode");
  EXPECT_FALSE(driver->Find("SettingPanel"));
  EXPECT_TRUE(driver->Find("GiftCodePanel"));
}

TEST_F(SettingsTest, FiveStarsLeadToTheStoreAndFewerToFeedback) {
  StartAtLevel(3);
  OpenSettings();
  TapAndWait("BtnRateUs");
  const auto lit = [&] {
    // Writes the row of stars as text, grey ones as a dash, so three chosen stars read as ***--.
    std::string stars;
    for (int i = 1; i <= 5; ++i) stars += driver->Get(fmt::format("Star{}", i)).Get<Image>()->grey ? '-' : '*';
    return stars;
  };
  EXPECT_EQ(lit(), "-----") << "none is lit before the player chooses";
  driver->Tap("Star3");
  EXPECT_EQ(lit(), "***--");
  Shot("rate_us");
  TapAndWait("feedBackBtn");
  Shot("feedback");
  TapAndWait("BtnSendEmail");
  // %23 is an encoded #. Left unencoded, the first one would start a fragment and the rest of the
  // mail would be lost.
  EXPECT_THAT(TakeLinks(), ElementsAre(HasSubstr("%23%23%23")));
  EXPECT_EQ(Prefs().GetInt("rating"), 3);

  TapAndWait("BtnRateUs");
  driver->Tap("Star5");
  TapAndWait("goBtn");
  EXPECT_THAT(TakeLinks(), ElementsAre(HasSubstr("/store?id=")));
  EXPECT_FALSE(driver->Find("RateUsPanel"));
}

// The offer waits for the panels that the player has up, and is the arrival's one offer.
TEST_F(SettingsTest, ClosingTheRatingAtLevelFourOffersTheStarterPackOnceTheSettingsClose) {
  // Level 5 goes through the same steps as level 4 and must get no offer, so closing the rating is
  // not enough by itself.
  for (const int level : {4, 5}) {
    StartAtLevel(level);
    OpenSettings();
    TapAndWait("BtnRateUs");
    TapAndWait("RateUsPanel/Body/BtnClose");
    EXPECT_FALSE(driver->Find("StarterPackPanel")) << "over the settings";
    TapAndWait("SettingPanel/Body/BtnClose");
    EXPECT_EQ(driver->Find("StarterPackPanel") != nullptr, level == 4) << "at level " << level;
    if (level == 4) {
      TapAndWait("StarterPackPanel/Body/BtnClose");
      OpenSettings();
      TapAndWait("BtnRateUs");
      TapAndWait("RateUsPanel/Body/BtnClose");
      TapAndWait("SettingPanel/Body/BtnClose");
      EXPECT_FALSE(driver->Find("StarterPackPanel")) << "a second time on one arrival";

      // Going to the board and back counts as a new arrival, which allows the offer once more.
      GoTo(kMergeScene);
      GoTo(kDecorationScene);
      OpenSettings();
      TapAndWait("BtnRateUs");
      driver->Tap("Star3");
      TapAndWait("feedBackBtn");
      EXPECT_TRUE(driver->Find("FeedbackPanel"));
      TapAndWait("FeedbackPanel/Body/BtnClose");
      EXPECT_FALSE(driver->Find("StarterPackPanel")) << "over the feedback and the settings the player chose";
      TapAndWait("SettingPanel/Body/BtnClose");
      EXPECT_TRUE(driver->Find("StarterPackPanel")) << "on the next arrival";
    }
    Kill();
    // Each level starts from an empty folder, so an offer already shown at level 4 cannot be what
    // keeps it away at level 5.
    std::filesystem::remove_all(DataPath());
  }
}

TEST_F(SettingsTest, OnlyAnOptionalUpdateCanBeClosed) {
  StartAtLevel(3);
  AnnounceVersion(false);
  Restart();
  driver->Wait(1);
  Shot("update");
  TapAndWait("buttonX");
  EXPECT_FALSE(driver->Find("UpdatePanel"));

  AnnounceVersion(true);
  Restart();
  driver->Wait(1);
  EXPECT_FALSE(driver->Find("buttonX"));
  // With no close button left, Escape must not get rid of the notice either, nor may following the
  // store link: the panel stays and the play button cannot be tapped.
  driver->Key("Escape");
  TapAndWait("BtnUpdate");
  EXPECT_THAT(TakeLinks(), ElementsAre(HasSubstr("/store?id=")));
  EXPECT_TRUE(driver->Find("UpdatePanel"));
  EXPECT_FALSE(driver->CanTap("goBtnPlay"));
}

TEST_F(SettingsTest, TheLoginPanelGoesThroughItsStatesAndPaysOnce) {
  StartAtLevel(3);
  AccountTransactionController::Instance().SpawnLoginPanel();
  driver->Wait(0.8);
  Shot("login");
  TapAndWait("BtnSocialLogin");
  EXPECT_TRUE(driver->Find("ProcessingState"));
  TapAndWait("BtnLoginCancel");
  EXPECT_EQ(driver->TextOf("failMessage"), "The login was cancelled");
  // After a cancelled login the game must run at its normal speed.
  EXPECT_EQ(Time().scale, 1);

  // The game keeps no accounts, so no login ends in these two by itself.
  auto& panel = *FindInScenes<LoginPanelController>();
  panel.ShowWelcomeBackState();
  driver->Wait(0.8);
  EXPECT_TRUE(driver->CanTap("BtnContinue"));
  panel.ShowNewAccountState();
  driver->Wait(0.8);
  Shot("login_new_account");
  const int gems = Store().Gem();
  driver->Tap("BtnClaim");
  // A second claim right after the tap, before the panel has had time to go, stands for a double
  // tap. The 30 gems may be added only once.
  panel.OnClickClaim();
  driver->Wait(1);
  WaitForScene(kDecorationScene);
  EXPECT_EQ(Store().Gem(), gems + 30);
}

TEST_F(SettingsTest, ATestDeviceCanAddCoinsAndFinishOrders) {
  // Comes before the start, so that the settings are built with the cheat controls that the first
  // test finds missing.
  BecomeTestDevice();
  StartAtLevel(3);
  OpenSettings();
  const int gold = Store().Gold();
  driver->Tap("addCoinGemInputField");
  driver->Type("500");
  driver->Tap("BtnAddCoins");
  Shot("settings_cheats");
  EXPECT_EQ(Store().Gold(), gold + 500);

  const std::string order = Store().GetPlayerLevelData(3)->TaskRequire.back();
  // The same field serves both cheats, an amount for the coins and an order's ID here, so its text
  // is set as a whole.
  driver->Get("addCoinGemInputField").Get<InputField>()->SetText(order);
  TapAndWait("BtnCompleteTask");
  WaitForScene(kDecorationScene);
  // Read from the saved record and counted, so an order that was finished but not saved, or
  // entered twice, fails.
  EXPECT_THAT(SavedRecord().DoneTasks, testing::Contains(order).Times(1));
}

}  // namespace
}  // namespace tavora
