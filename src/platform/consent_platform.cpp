/*
 * Asks for consent with a placeholder form and keeps the answer in the preferences, from where
 * ShareAnswer copies it to the Java side. An update shares it too, so an answer from an earlier
 * run also arrives there.
 */
#include "platform/consent_platform.h"

#include "engine/io/preferences.h"
#include "platform/java_bridge.h"
#include "platform/stand_in_screen.h"

namespace tavora {
namespace {

// The format's version, then the ids of the partners that the player allows.
constexpr const char* kAgreed = "1~2878";
constexpr const char* kRefused = "";

}  // namespace

// Tests for the key and not its content, so a refusal counts as an answer and the form is not
// required again.
bool StandInConsentPlatform::CanRequestAds() const { return Prefs().HasKey(kAdditionalConsentKey); }

void StandInConsentPlatform::ShareAnswer() {
  if (CanRequestAds()) java.sharedPreferences[kAdditionalConsentKey] = Prefs().GetString(kAdditionalConsentKey);
}

void StandInConsentPlatform::UpdateConsentInformation(const ConsentRequestParameters&, Completion done) {
  ShareAnswer();
  if (!stalled) done(updateError);
}

void StandInConsentPlatform::LoadAndShowConsentFormIfRequired(Completion done) {
  if (formError || CanRequestAds()) return done(formError);
  Ask(std::move(done));
}

void StandInConsentPlatform::ShowPrivacyOptionsForm(Completion done) {
  if (formError) return done(formError);
  Ask(std::move(done));
}

void StandInConsentPlatform::Ask(Completion done) {
  StandInScreen& form = StandInScreen::Open(formTemplate);
  // The answer is kept and shared before `done` runs, so the completion already finds
  // CanRequestAds true.
  const auto answer = [this, &form, done](const char* consentString) {
    form.Close();
    Prefs().SetString(kAdditionalConsentKey, consentString);
    ShareAnswer();
    done(std::nullopt);
  };
  form.onAccept.Subscribe(form, std::bind_front(answer, kAgreed));
  form.onDismiss.Subscribe(form, std::bind_front(answer, kRefused));
}

}  // namespace tavora
