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
    Kill();
    Launch();
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Find("ConsentForm") || Scenes().Loaded(kDecorationScene); }));
    return driver->Find("ConsentForm");
  }
};

TEST_F(Consent, TheFormHoldsTheFirstLaunchAndARefusalReachesTheNetwork) {
  beforeBoot = [] { Device().platform = Platform::Android; };
  ASSERT_TRUE(IsAsked());
  driver->Wait(2);
  Shot("consent");
  EXPECT_EQ(Time().scale, 0);
  EXPECT_EQ(Network().initCount, 0);

  driver->Tap("BtnRefuse");
  WaitForScene(kDecorationScene);
  driver->Wait(1);
  EXPECT_EQ(Network().consent, false);

  EXPECT_FALSE(IsAsked());
  driver->Wait(1);
  EXPECT_EQ(Network().consent, false);
}

TEST_F(Consent, TheGameStartsWithoutTheFormWhenItFailsOrIsSwitchedOff) {
  const Action cases[] = {[] { Form().updateError = {"offline"}; }, [] { Form().formError = {"no form"}; },
                          [] { Assets().OverrideTable("remote_CMP", R"({"type":"2"})"); }};
  for (const Action& arrange : cases) {
    beforeBoot = arrange;
    EXPECT_FALSE(IsAsked());
    EXPECT_EQ(Time().scale, 1);
  }
  beforeBoot = [] { Assets().OverrideTable("remote_CMP", "{}"); };
  EXPECT_TRUE(IsAsked());
}

TEST_F(Consent, TheNetworkStartsOnceEvenIfThePlatformNeverAnswers) {
  beforeBoot = [] { Form().stalled = true; };
  Launch();
  driver->Wait(170);
  EXPECT_EQ(Network().initCount, 0);
  driver->Wait(20);
  EXPECT_EQ(Network().initCount, 1);
  Store().StartRoutine(IronSourceAdsController::Instance().InitIronSource());
  driver->Wait(1);
  EXPECT_EQ(Network().initCount, 1);
}

TEST_F(Consent, OnlyAVeryShortStoredStringIsARefusal) {
  Launch();
  Device().platform = Platform::IPhone;
  EXPECT_TRUE(IronSourceAdsController::IsCMPConsent());
  for (const auto& [text, consents] : {std::pair{"", false}, {"1~7", false}, {"2878", true}, {"1~70", true}}) {
    Prefs().SetString(kAdditionalConsentKey, text);
    EXPECT_EQ(IronSourceAdsController::IsCMPConsent(), consents) << text;
  }
  Device().platform = Platform::Android;
  static_cast<LocalJavaBridge&>(Service<JavaBridge>()).failing = true;
  EXPECT_TRUE(IronSourceAdsController::IsCMPConsent());
  ExpectError("PlayerPrefsNative GetString is error");
}

}  // namespace
}  // namespace tavora
