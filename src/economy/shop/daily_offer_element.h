// A daily supply: one item a day, for nothing, for coins, or for a video (or gems, when there is no video).
#pragma once

#include "engine/core/template.h"

namespace tavora {

class Text;

/// The preferences with the day of a supply's last claim. Those of videos are also their placements.
namespace supply_key {
inline constexpr const char* kFree = "Get_Free";
inline constexpr const char* kForCoins = "Get_ForCoins";
inline constexpr const char* kVideo = "Ad_EnergyChest";
inline constexpr const char* kSecondVideo = "Ad_EnergyChest_2_22";
inline constexpr const char* kLastVideo = "Ad_EnergyChest_1";
}  // namespace supply_key

class DailyOfferElement : public Component {
 public:
  static constexpr int kGemPrice = 10;
  /// The supply that the daily mission asks for.
  static constexpr const char* kMissionItem = "205_7_2";
  /// The name of the free supply's node, by which the shop's tutorial finds it.
  static constexpr const char* kFreeSupplyName = "ShopBox1Tut";

  /// One of `supply_key`.
  std::string adsName;
  std::string itemId;
  Ref<Node> claimBtn, disableBtn;
  /// May be absent.
  Ref<Node> gemBtn;
  /// Says how many are left.
  Ref<Text> countDownText;
  Template rewardPanelTemplate;
  bool isAdsReward = false;

  /// Not yet claimed today.
  static bool IsOfferActive(const std::string& adsName);

  void SetUpData();
  void OnClickFreeBtn();
  void OnClickCoinBtn(int cost);
  void ClickWatchAd();
  void OnBtnGemClick();
  void OnClickInfoBtn();

 private:
  void OnEnable() override { SetUpData(); }
  void ShowButtons(bool claimable);
  void ShowClaimed();
};

}  // namespace tavora
