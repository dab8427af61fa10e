#include "economy/ads/iron_source_ads_controller.h"
#include "engine/host/device.h"
#include "platform/ad_mediation.h"
#include "platform/consent_platform.h"
#include "platform/java_bridge.h"
#include "support/game_fixture.h"

namespace tavora {
namespace {

class Consent : public GameTest {
 protected:
  static StandInAdMediation& Network() { return static_cast<StandInAdMediation&>(Service<AdMediation>()); }
  static StandInConsentPlatform& Form() { return static_cast<StandInConsentPlatform&>(Service<ConsentPlatform>()); }
  /// Launches and waits for the form or, failing that, the restaurant.
  bool IsAsked() {
    // Killing first lets a test call this repeatedly, each time with a new launch.
    Kill();
    Launch();
    // The wait ends on either outcome, so the lookup after it tells them apart: true means the
    // form held the launch, false that the restaurant loaded without it.
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Find("ConsentForm") || Scenes().Loaded(kDecorationScene); }));
    return driver->Find("ConsentForm");
  }
};

TEST_F(Consent, TheFormHoldsTheFirstLaunchAndARefusalReachesTheNetwork) {
  beforeBoot = [] { Device().platform = Platform::Android; };
  ASSERT_TRUE(IsAsked());
  // Two seconds give the network time to start if nothing held it back, so the zero initCount
  // below means held, not merely late.
  driver->Wait(2);
  Shot("consent");
  EXPECT_EQ(Time().scale, 0);
  EXPECT_EQ(Network().initCount, 0);

  driver->Tap("BtnRefuse");
  WaitForScene(kDecorationScene);
  driver->Wait(1);
  EXPECT_EQ(Network().consent, false);

  // No button is tapped in this second launch. The stored refusal alone has to keep the form away
  // and the consent false.
  EXPECT_FALSE(IsAsked());
  driver->Wait(1);
  EXPECT_EQ(Network().consent, false);
}

TEST_F(Consent, TheAnswerReachesTheNetworkOnEveryPlatformAndTheAdvertisementsSayWhichItWas) {
  const std::tuple<Platform, const char*, const char*> cases[] = {
      {Platform::Desktop, "BtnRefuse", "Ads not personalised"},
      {Platform::Desktop, "BtnAgree", "Personalised ads"},
      {Platform::Android, "BtnRefuse", "Ads not personalised"},
      {Platform::IPhone, "BtnAgree", "Personalised ads"}};
  for (const auto& [platform, button, said] : cases) {
    // The platform is captured by value because the lambda runs later, inside the launch. Without
    // the deletion the first row's refusal would still be stored, and the second row would not be
    // asked.
    beforeBoot = [platform] {
      Device().platform = platform;
      Prefs().DeleteKey(kAdditionalConsentKey);
    };
    ASSERT_TRUE(IsAsked());
    driver->Tap(button);
    WaitForScene(kDecorationScene);
    driver->Wait(1);
    // The std::string makes this a comparison of text; two const char* would compare addresses.
    EXPECT_EQ(Network().consent, std::string(button) == "BtnAgree") << said;

    Network().LoadInterstitial();
    Network().ShowInterstitial();
    driver->Wait(0.5);
    EXPECT_EQ(driver->TextOf("personalisation"), said);
    Shot(std::string("interstitial_") + button);
    driver->Tap("BtnCloseAd");
    Network().ShowRewardedVideo();
    driver->Wait(0.5);
    EXPECT_EQ(driver->TextOf("personalisation"), said);
    driver->Wait(3);
    driver->Tap("BtnCloseAd");
  }
  // The last row agreed, so the banner must carry the personalised wording, now in Russian and
  // without a new launch.
  Locale().SetLanguage("RU");
  Network().LoadBanner();
  driver->Wait(0.5);
  Network().DisplayBanner();
  driver->Wait(0.1);
  EXPECT_EQ(driver->TextOf("personalisation"), "Персонализированная реклама");
  Shot("banner_RU");
}

// A choice about the player's data can be taken back: the settings open the form again.
TEST_F(Consent, TheSettingsAskAgainAndTheNewAnswerReachesTheNetworkAtOnceAndStays) {
  beforeBoot = [] { Device().platform = Platform::Android; };
  StartAtLevel(3);
  EXPECT_EQ(Network().consent, true);
  // Consent is true at the start, so the refusal comes first. Each answer then reverses the one
  // before it, and an answer that did not arrive would show.
  const std::tuple<const char*, bool, const char*> answers[] = {{"BtnRefuse", false, "Ads not personalised"},
                                                                {"BtnAgree", true, "Personalised ads"}};
  for (const auto& [button, consents, said] : answers) {
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap("settingBtn"); }));
    driver->Tap("settingBtn");
    driver->Wait(0.8);
    driver->Tap("BtnAdChoices");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanTap(button); }, 3));
    driver->Wait(0.5);
    Shot(std::string("consent_again_before_") + button);
    driver->Tap(button);
    driver->Wait(0.5);
    EXPECT_FALSE(driver->Find("ConsentForm"));
    EXPECT_EQ(Network().consent, consents) << button;
    Network().LoadInterstitial();
    Network().ShowInterstitial();
    driver->Wait(0.5);
    EXPECT_EQ(driver->TextOf("personalisation"), said);
    driver->Tap("BtnCloseAd");

    Restart();
    driver->Wait(1);
    EXPECT_EQ(Network().consent, consents) << button << " after a restart";
  }
}

TEST_F(Consent, TheGameStartsWithoutTheFormWhenItFailsOrIsSwitchedOff) {
  // Three ways to have no form: its update fails, the form itself fails, or the remote table
  // carries type "2". The scale of 1 checks that the launch did not leave the game paused.
  const Action cases[] = {[] { Form().updateError = {"offline"}; }, [] { Form().formError = {"no form"}; },
                          [] { Assets().OverrideTable("remote_CMP", R"({"type":"2"})"); }};
  for (const Action& arrange : cases) {
    beforeBoot = arrange;
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(Time().scale, 1);
  }
  // An empty table still brings the form up, so it takes the type in the table above to switch it
  // off.
  beforeBoot = [] { Assets().OverrideTable("remote_CMP", "{}"); };
  EXPECT_TRUE(IsAsked());
}

TEST_F(Consent, AConsentPlatformThatNeverAnswersHoldsTheGameForTenSecondsAtMost) {
  beforeBoot = [] { Form().stalled = true; };
  Launch();
  // The scene has to appear within twenty seconds, and a clock past ten shows that the game did
  // wait for its limit.
  EXPECT_TRUE(driver->WaitUntil([] { return Scenes().Loaded(kDecorationScene); }, 20));
  EXPECT_GT(Time().realNow, 10);
  EXPECT_FALSE(driver->Find("ConsentForm"));
  driver->Wait(1);
  EXPECT_EQ(Network().initCount, 1);
  // Runs the initialisation routine a second time. The long wait leaves room for a late second
  // start, and the count must still be one.
  Store().StartRoutine(IronSourceAdsController::Instance().InitIronSource());
  driver->Wait(190);
  EXPECT_EQ(Network().initCount, 1);
}

TEST_F(Consent, OnlyAVeryShortStoredStringIsARefusal) {
  Launch();
  Device().platform = Platform::Desktop;
  EXPECT_TRUE(IronSourceAdsController::IsCMPConsent());
  // Length decides, not content: "1~7" has three characters and refuses, "1~70" has four and
  // consents. The check above runs before the test has stored a string, and that counts as consent
  // too.
  for (const auto& [text, consents] : {std::pair{"", false}, {"1~7", false}, {"2878", true}, {"1~70", true}}) {
    Prefs().SetString(kAdditionalConsentKey, text);
    EXPECT_EQ(IronSourceAdsController::IsCMPConsent(), consents) << text;
  }
  Device().platform = Platform::Android;
  // With the bridge failing the answer is still consent, and the failure is reported as an error
  // that the test has to expect.
  static_cast<LocalJavaBridge&>(Service<JavaBridge>()).failing = true;
  EXPECT_TRUE(IronSourceAdsController::IsCMPConsent());
  ExpectError("PlayerPrefsNative GetString is error");
}

}  // namespace
}  // namespace tavora
