/*
 * Puts the consent and advertising objects into the scene and supplies the consent popup. The
 * adapter receives that popup as a function, so none of it is built until the function is called
 * with a parent. Both settings come from one record but are read at different times: the app key
 * when the services are added, the privacy address when the popup is built.
 */
#include "scenes/store/advertising.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/gdpr_popup.h"
#include "economy/ads/iron_source_ads_controller.h"
#include "economy/ads/player_classify_controller.h"
#include "economy/ads/ump_manager.h"
#include "engine/io/settings.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

struct AdvertisingSettings {
  std::string adsAppKey;
  std::string privacyUrl;
  JSON_FIELDS(adsAppKey, privacyUrl)
};

Node& GDPRPopupTemplate(Node& parent) {
  const auto popup = kit::Popup<GDPRPopup>(parent, "GDPRPopup", "txt_consent_title");
  popup->privacy = ReadSettings<AdvertisingSettings>().privacyUrl;
  kit::Icon(popup.body, "Shield", "privacy_shield", 260);
  kit::Paragraph(popup.body, "txt_consent_des");
  kit::TextButton(popup.body, "BtnPrivacy", "txt_privacy_policy", popup.Bind(&GDPRPopup::OnclickPrivacy),
                  kit::kGoldButton);
  // Both answers get a width of 380, so a longer word in some language does not make one button
  // wider than the other.
  const auto buttons = kit::Row(popup.body, "Buttons", 30);
  kit::TextButton(buttons, "BtnDeny", "txt_refuse", popup.Bind(&GDPRPopup::OnClickDeny), kit::kTealButton).Width(380);
  kit::TextButton(buttons, "BtnAgree", "txt_agree", popup.Bind(&GDPRPopup::OnClickAgree)).Width(380);
  return popup;
}

}  // namespace

void AddAdvertisingServices(Node& scene) {
  scene.AddChild("PlayerClassifyController").Add<PlayerClassifyController>();
  scene.AddChild("UMPManager").Add<UMPManager>();
  Node& policy = scene.AddChild("AdsController");
  // The adapter sits below the policy's node and has its key and template before AdsController is
  // added there.
  auto& adapter = policy.AddChild("IronSourceAdsController").Add<IronSourceAdsController>();
  adapter.appKey = ReadSettings<AdvertisingSettings>().adsAppKey;
  adapter.gdprPanelTemplate = GDPRPopupTemplate;
  policy.Add<AdsController>();
}

}  // namespace tavora
