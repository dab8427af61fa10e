// The popup that sells energy for gems, at a price that doubles through the day, or gives a little for a video.
#pragma once

#include "engine/core/template.h"

namespace tavora {

class Text;
struct Product;

class BuyEnergyController : public Component {
 public:
  static constexpr const char* adsName = "Ad_EnergyItem";
  static constexpr int kEnergyForGems = 100, kEnergyForVideo = 20;

  Ref<Text> txtGem, countDownText, freeQuotaLeft;
  Ref<Node> watchAdsBtn, waitBtn;
  Template rewardPanelTemplate, FirstBuyEnergyTutorialTemplate;

  /// Closing without a purchase will then offer gems.
  void SetActionAfterClose() { actionAfterClose = true; }
  void OnBtngemClick();
  void ClickWatchAd();
  void OnBuyIapComplete(const Product&) { OnBuyIapComplete(); }
  /// Closes without the offer, as every purchase does.
  void OnBuyIapComplete();
  void OnHide();

 private:
  void Start() override;
  void SetUpData();

  int cost = 0;
  bool actionAfterClose = false;
  /// Either of these means that the player has been led somewhere already, and is spared the offer.
  bool isClickOpenShop = false, isTutorial = false;
};

}  // namespace tavora
