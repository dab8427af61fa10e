// The offer to go without advertisements: its icon, its panel, and the once-a-day popup that leads there.
#pragma once

#include "economy/ads/ads_controller.h"
#include "engine/core/template.h"
#include "foundation/core/message.h"

namespace tavora {

class Text;

class RemoveAdsIcon : public Component, public IMessageHandle {
 public:
  Template removeAdsPanelTemplate;

  static bool IsRemoveAdsActive();
  void OnClick() { Instantiate(removeAdsPanelTemplate); }
  void Handle(const Message&) override { GetNode().SetActive(IsRemoveAdsActive()); }

 private:
  void Start() override;
};

class RemoveAdsPanel : public Component {
 public:
  static constexpr const char* REMOVE_ADS_TIMESTAMP = AdsController::kAdFreeSinceKey;
  static constexpr const char* adsName = "remove_interstitial";

  Ref<Node> watchAdsBtn, watchAdsDisableBtn;
  /// The time left of a running ad-free spell, and the row that holds it, shown only while one runs.
  Ref<Node> goSpellLeft;
  Ref<Text> txtSpellLeft;

  /// The video earns an ad-free spell, and does not count as a view of its placement.
  void OnClickWatchAds();
  void OnClickClose();

 private:
  void Start() override;
};

class RemoveAdsPopup : public Component {
 public:
  static constexpr const char* REMOVE_ADS_POPUP_TIMESTAMP = "remove_ads_popup_timestamp";

  Template removeAdsPanelTemplate;

  static bool ShouldShowRemovePopUp();
  /// Opens the popup if the offer stands and today has not seen it; answers whether it did.
  static bool ShowIfDue(const Template& recipe);
  void OnClickClose();
  void OnClickContinue();

 private:
  void Start() override;
};

}  // namespace tavora
