// The shop's item tab: six slots, and the two ways to roll them anew.
#pragma once

#include "economy/shop/item_slots.h"
#include "engine/core/template.h"
#include "foundation/core/global_timer.h"

namespace tavora {

class Button;
class Image;
class Text;

class ItemFreebiesElement : public Component {
 public:
  /// The frame of a slot that is not paid with coins.
  Ref<Node> boxLimit;
  Ref<Image> itemIcon;
  Ref<Text> itemName, amountLeft, countDownText;
  /// For coins, for gems and for a video, then the video's cooldown.
  std::array<Ref<Button>, 4> purchaseBtns;
  /// The placement of the slot's video.
  std::string adsName;
  Template rewardPanelTemplate;
  int slot = 0;

  void Init(const ShopItemConfig& entry, item_slots::Payment payment);
  void SetUpData();
  void OnClickPurchaseBtn();
  void ClickWatchAd();
  void OnClickInfoBtn();
  void ResetAdsCoolDown();

 private:
  void ShowVideoButton(int left);
  void ShowReward();

  item_slots::Payment currency = item_slots::Payment::Coins;
  ShopItemConfig itemData;
  RoutineHandle cooldown;
};

class ItemFreebiesController : public Component, public ITimer {
 public:
  static constexpr int kRefreshGems = 20;
  static constexpr const char* adsName = "Ad_ShopRefresh";

  std::array<Ref<ItemFreebiesElement>, item_slots::kCount> itemElements;
  Ref<Button> watchAdsBtn;
  /// The button's two faces: during the cooldown, and when the refresh is free.
  Ref<Node> adsCountDownText, getFreeText;
  /// The time to the next roll.
  Ref<Text> clockTimeCountdownText;
  Ref<Text> refreshQuotaLeft, refreshtxtLeft;

  void GenerateItems();
  void OnClickRefreshItemList();
  void ClickWatchAd();
  void RefreshItemList();
  void OnTick() override;
  void OnAddTime(int) override {}

 private:
  void Start() override;
  void SetUpData();

  RoutineHandle nextRoll;
  bool offersVideo = false;
};

}  // namespace tavora
