// The bar under the board: it describes the selected item, and sells, frees, opens or recharges it.
#pragma once

#include "board/items/ingame_item_data.h"
#include "engine/core/template.h"
#include "foundation/core/global_timer.h"
#include "foundation/data/game_data.h"

namespace tavora {

class BoardController;
class Image;
class Text;
struct IItem;

class InfoDetailController : public Component, public ITimer {
 public:
  /// The icon beside a price, on the price's line.
  static constexpr const char* kPriceIconName = "Icon";
  static constexpr const char* kRechargeAd = "Ad_ItemRecharge";
  static constexpr const char* kBubbleAd = "Ad_Bubble";
  static constexpr const char* kRechargeTutorial = "tutorialRecharge";

  /// Sources are sold with `BtnSell`, other items with `BtnSell2`. What is worth nothing is thrown away with
  /// `BtnRemove`, which asks again with `BtnSellConfirm`.
  Ref<Node> BtnSell, BtnSell2, BtnRemove, BtnSellConfirm, BtnUndo;
  Ref<Node> BtnInfoDetail, BtnUseType4, BtnOpenChest;
  Ref<Node> btnRechargeOrSpeedUp, btnRechargeAds, btnUnlock, btnUnlockBubbleAds;
  Ref<Node> btnUnlockLuckyGifGem, BtnAdsUnlockLuckyGift;
  /// Shown with nothing selected; the item's area; shown after a sale.
  Ref<Node> IntroduceText, Info, UndoSell;
  Ref<Image> icon;
  Ref<Text> txtInfoName, txtInfoDes, txtSellPreice, txtSellPreice1, txtOpenTime;
  Ref<Text> txtSpeedUpCost, txtBtnSpeedUpTitle, txtUnlockCost, txtbtnUnlockCooldown, bubbleAdsCountDownText;
  Ref<Text> txtAdsUnlockLuckyGiftCountDown, txtUnlockLuckyGiftCost;
  Template rewardPanelTemplate;

  /// The record shown. After a sale it is the sold one, until the next is shown.
  ItemRecord iid;
  /// The gems that the recharge button and the unlock button ask.
  int Cost = 0, UnlockCost = 0;

  // What is shown (info_detail_controller.cpp).
  /// Null shows the introduction.
  void SetUpData(ItemRecord record);
  /// Refreshes the bar if it shows this very record.
  void ReSetUpData(const ItemRecord& record);
  void ResetData();
  void CheckResetWhenDestroyItemFinishTask(const std::string& instanceID);
  /// Draws the eye to the way of recharging the shown source.
  void DoEffectBtnRecharge();
  void OnTick() override;
  void OnAddTime(int) override {}

  // Buttons (info_detail_controller_actions.cpp).
  void OnBtnInfoClick();
  void OnBtnUseType4Click();
  void OnBtnSellClick() { OnBtnConfirmSellClick(); }
  void OnBtnRemoveClick() { ShowOnly(*BtnSellConfirm); }
  void OnBtnConfirmSellClick();
  void OnBtnUndoSellClick();
  void OnBtnUnlockClick();
  void OnBtnBtnOpenChestClick();
  void OnClickBtnRechargeOrBtnSpeedUp();
  /// Leads to the starter offer, or else to the gem shop.
  static void NotEnoughGem();

  // Videos and the lucky gift (info_detail_controller_videos.cpp).
  static bool CanShowAds(const std::string& adsName);
  static bool HasCooldown(const std::string& adsName);
  /// Offers the placement's video beside the gem price, where it is to be had.
  void SetupBtnAds(const std::string& adsName);
  void SetUpBtnNoAds(const std::string& adsName);
  void OnBtnUnlockBubbleAdsClick();
  void OnBtnSpeedAdsClick();
  void OnClickUnlockLuckyGift();

 private:
  void Start() override;
  /// Null once the record has left the board.
  IItem* ViewOf(const ItemRecord& record) const;
  static bool IsLuckyGift(const IngameItemData& record);
  bool IsOpeningChest() const;
  bool IsEmptyGenerator() const;
  bool IsOutOfSubDrops() const;

  void HideAllButtons();
  void ShowOnly(Node& button);
  void ShowName();
  // These three answer the description's lines for their state.
  std::string ShowCobweb();
  std::string ShowBubble();
  std::string ShowFreeItem();
  void ShowChest();
  void ShowRecharge(int price, const std::string& titleKey);
  void ShowLuckyGift();
  void ShowSellButtons();
  void ApplyRechargeGate();
  void SetCost(int gems);
  void ShowOpeningTime();
  std::string BubbleCountdown() const;

  bool PayGems(int gems, const std::string& source);
  void Recharge(IItem& view);

  void OnEarnReward(const ItemRecord& generator, float progress);
  void OnEarnReward1(const ItemRecord& bubble);
  Routine DelayEarnReward(ItemRecord bubble);
  void OpenLuckyGiftForGems();
  void OnEarnLuckyGift(const ItemRecord& bubble, KeyValue gift);

  const ItemDataBase* idb = nullptr;
  Ref<tavora::BoardController> BoardController;
  /// A tutorial has made the shown item's price free.
  bool isDoingTut = false;
};

}  // namespace tavora
