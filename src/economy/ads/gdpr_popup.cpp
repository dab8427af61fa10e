/*
 * Stores the player's answer on advertising as 1 or 0 and judges the region by the clock's offset
 * from UTC alone.
 */
#include "economy/ads/gdpr_popup.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/core/scene_controller.h"
#include "foundation/ui/popup.h"
#include "platform/links.h"

namespace tavora {
namespace {

constexpr const char* kAnswerKey = "gdpr";
constexpr int kEasternmostOffsetMinutes = 3 * 60;

bool IsInEuropeanTimeZone() {
  // Rounded, since the two clocks are not read at the same instant.
  const double minutes = std::round((DateTime::Now() - DateTime::UtcNow()) / kSecondsPerMinute);
  // UTC+2 gives 120 and passes; UTC-1 gives -60 and UTC+5:30 gives 330, and both fail.
  return minutes >= 0 && minutes <= kEasternmostOffsetMinutes;
}

}  // namespace

void GDPRPopup::OnclickPrivacy() { Service<Links>().OpenURL(privacy); }

void GDPRPopup::Answer(bool agreed) {
  // When ClosePopup answers false, no answer is stored and no scene is loaded.
  if (!ClosePopup(GetNode(), kSlowCloseSeconds)) return;
  Prefs().SetInt(kAnswerKey, agreed ? 1 : 0);
  SceneController::Instance().LoadScene(kDecorationScene, false, true);
}

bool GDPRPopup::CanDisplayGDPRPopup() { return !Prefs().HasKey(kAnswerKey) && IsInEuropeanTimeZone(); }

// Outside the zone the result is true even with a stored 0.
bool GDPRPopup::IsUserAllowAdsConsent() { return Prefs().GetInt(kAnswerKey) == 1 || !IsInEuropeanTimeZone(); }

}  // namespace tavora
