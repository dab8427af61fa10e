// The game's own ways of asking for consent. The start-up uses the consent platform instead.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace tavora {

class GDPRPopup : public Component {
 public:
  /// The address of the privacy page.
  std::string privacy;

  void OnclickPrivacy();
  void OnClickAgree() { Answer(true); }
  void OnClickDeny() { Answer(false); }

  // Both take a time zone from UTC to UTC+3 to mean Europe.
  static bool CanDisplayGDPRPopup();
  static bool IsUserAllowAdsConsent();

 private:
  void Answer(bool agreed);
};

/// The game never asks for permission to track, so it never has it.
class ATTPermissionRequest : public Component {
 public:
  static bool IsUserAllowAdsConsent() { return false; }
};

}  // namespace tavora
