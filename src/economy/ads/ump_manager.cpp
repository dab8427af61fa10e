/*
 * Runs the consent flow as a chain: update the information, show the form if one is required, then
 * call the stored callback. The update races a ten-second wait, and `updateSettled` lets only the
 * first of the two go on. An error is logged and still leads to the callback, so a failed flow
 * does not stop the caller.
 */
#include "economy/ads/ump_manager.h"

#include "economy/ads/iron_source_ads_controller.h"

namespace tavora {
namespace {

/// Real seconds, since the game stands still while the form shows.
constexpr double kLongestUpdateSeconds = 10;

}  // namespace

void UMPManager::InitUMP(Action callback, Action pauseFunc, Action resumeFunc) {
  _callback = std::move(callback);
  _pauseFunc = std::move(pauseFunc);
  _resumeFunc = std::move(resumeFunc);
  Init();
}

void UMPManager::Init() {
  ConsentRequestParameters parameters;
  if (_isDebug) parameters.eeaTestDeviceIds = _testDeviceIds;
  // Cleared before the wait and the request begin, since either may set it, and an answer given
  // during the request itself must find it false.
  updateSettled = false;
  StartRoutine(GiveUpOnTheUpdate());
  Service<ConsentPlatform>().UpdateConsentInformation(parameters, [self = Ref(this)](const auto& error) {
    // The exchange tests and claims the flag in one step. An answer later than the wait stops
    // here, so no form opens after the callback has already run.
    if (!self || std::exchange(self->updateSettled, true)) return;
    self->OnConsentInfoUpdated(error);
  });
}

Routine UMPManager::GiveUpOnTheUpdate() {
  co_await RealSeconds(kLongestUpdateSeconds);
  if (!std::exchange(updateSettled, true)) Continue(FormError{"the consent information did not arrive in time"});
}

void UMPManager::OnConsentInfoUpdated(const std::optional<FormError>& consentError) {
  if (consentError) return Continue(consentError);
  PauseGame();
  Service<ConsentPlatform>().LoadAndShowConsentFormIfRequired([self = Ref(this)](const auto& error) {
    if (!self) return;
    // Resuming comes before the callback, which therefore starts after the pause has been lifted,
    // also when the form failed.
    self->ResumeGame();
    self->Continue(error);
  });
}

void UMPManager::Continue(const std::optional<FormError>& error) const {
  if (error) LogWarning("The consent flow failed: {}", error->message);
  if (_callback) _callback();
}

void UMPManager::ShowPrivacyOptions() {
  Service<ConsentPlatform>().ShowPrivacyOptionsForm([](const std::optional<FormError>& error) {
    if (error) return LogWarning("The consent form cannot be shown again: {}", error->message);
    IronSourceAdsController::PassConsent();
  });
}

void UMPManager::PauseGame() const {
  if (_pauseFunc) _pauseFunc();
}

void UMPManager::ResumeGame() const {
  if (_resumeFunc) _resumeFunc();
}

}  // namespace tavora
