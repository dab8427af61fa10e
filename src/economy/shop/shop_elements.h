// The shop's smaller offers: boxes for coins, coins for gems, and a random amount of a currency for a video.
#pragma once

#include "engine/core/template.h"

namespace tavora {

class Button;
class Text;

/// A box whose price rises with every one bought.
class BoxesShopElement : public Component {
 public:
  /// Followed by the box's id, the preference with the number bought.
  static constexpr const char* BOX_SHOP_TIMESTAMP = "box_shop_timestamp";

  Ref<Text> costText;
  std::string boxId;
  Template rewardPanelTemplate;

  void SetUpData();
  void OnClickPurchaseBtn();

 private:
  void Start() override { SetUpData(); }
  std::string CountKey() const { return BOX_SHOP_TIMESTAMP + boxId; }
  int Price() const;
};

class CashPackController : public Component {
 public:
  /// Coins given, and gems taken.
  int reward = 0, cost = 0;
  /// Where the coins fly from.
  Ref<Node> icon;

  void OnBtnBuyClick();
};

class GemCoinShopElement : public Component {
 public:
  /// The roll stays below the upper end.
  int rewardValueMin = 0, rewardValueMax = 0;
  std::string adsName;
  /// "Coin", "Gem" or an item id.
  std::string itemId;
  Ref<Button> watchAdsBtn;
  Ref<Node> waitBtn;
  /// The parent of `freeQuotaLeft` is hidden with it.
  Ref<Text> countDownText, rewardValueText, freeQuotaLeft;
  Template rewardPanelTemplate;

  void SetUpData();
  void ClickWatchAd();
  static bool CanShowAds(const std::string& adsName);
  bool HasCooldown() const;
  void RewardValueReset();

 private:
  void Start() override { SetUpData(); }
  std::string RewardKey() const { return adsName + "reward_value"; }
  void OnMidnight();

  RoutineHandle cooldown, midnight;
};

}  // namespace tavora
