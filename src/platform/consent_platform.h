// The platform that asks for the player's consent to personalised advertising, and a stand-in that asks once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace tavora {

class LocalJavaBridge;

/// The preference in which a consent platform leaves its additional-consent string.
inline constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";

struct ConsentRequestParameters {
  bool underAgeOfConsent = false;
  /// When set, these devices are treated as being in the European Economic Area.
  std::optional<std::vector<std::string>> eeaTestDeviceIds;
};

struct FormError {
  std::string message;
};

class ConsentPlatform {
 public:
  using Completion = std::function<void(const std::optional<FormError>&)>;

  virtual ~ConsentPlatform() = default;
  virtual void UpdateConsentInformation(const ConsentRequestParameters& parameters, Completion done) = 0;
  virtual void LoadAndShowConsentFormIfRequired(Completion done) = 0;
  /// Shows the form whatever the player answered before, so that the answer can be changed; the new one is kept as
  /// the first was.
  virtual void ShowPrivacyOptionsForm(Completion done) = 0;
  virtual bool CanRequestAds() const = 0;
};

/// Keeps the answer in the preferences, and copies it to where the Java stand-in keeps Android's.
class StandInConsentPlatform : public ConsentPlatform {
 public:
  StandInConsentPlatform(Template formTemplate, LocalJavaBridge& java)
      : formTemplate(std::move(formTemplate)), java(java) {}

  void UpdateConsentInformation(const ConsentRequestParameters& parameters, Completion done) override;
  void LoadAndShowConsentFormIfRequired(Completion done) override;
  void ShowPrivacyOptionsForm(Completion done) override;
  bool CanRequestAds() const override;

  // For tests.
  std::optional<FormError> updateError, formError;
  /// The update is never answered.
  bool stalled = false;

 private:
  void ShareAnswer();
  void Ask(Completion done);

  Template formTemplate;
  LocalJavaBridge& java;
};

}  // namespace tavora
