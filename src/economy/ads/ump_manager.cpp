#include "economy/ads/ump_manager.h"

namespace tavora {

void UMPManager::InitUMP(Action callback, Action pauseFunc, Action resumeFunc) {
  _callback = std::move(callback);
  _pauseFunc = std::move(pauseFunc);
  _resumeFunc = std::move(resumeFunc);
  Init();
}

void UMPManager::Init() {
  ConsentRequestParameters parameters;
  if (_isDebug) parameters.eeaTestDeviceIds = _testDeviceIds;
  Service<ConsentPlatform>().UpdateConsentInformation(parameters, [self = Ref(this)](const auto& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void UMPManager::OnConsentInfoUpdated(const std::optional<FormError>& consentError) {
  if (consentError) return Continue(consentError);
  PauseGame();
  Service<ConsentPlatform>().LoadAndShowConsentFormIfRequired([self = Ref(this)](const auto& error) {
    if (!self) return;
    self->ResumeGame();
    self->Continue(error);
  });
}

void UMPManager::Continue(const std::optional<FormError>& error) const {
  if (error) LogWarning("The consent flow failed: {}", error->message);
  if (_callback) _callback();
}

void UMPManager::PauseGame() const {
  if (_pauseFunc) _pauseFunc();
}

void UMPManager::ResumeGame() const {
  if (_resumeFunc) _resumeFunc();
}

}  // namespace tavora
