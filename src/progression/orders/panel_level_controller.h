// The level panel: the level's progress and rewards with its level-up buttons, or a milestone that waits to be claimed.
#pragma once

#include "engine/core/template.h"
#include "foundation/data/game_tables.h"

namespace tavora {

class Image;
class Text;

/// One level on the way to a milestone.
class MileStoneItemController : public Component {
 public:
  static constexpr int kReached = 1, kCurrent = 2, kLocked = 3;

  Ref<Node> GoTick, GoCurrent, GoLock;
  Ref<Text> txtLevel;

  void SetUpData(int status);
};

class PanelLevelController : public Component {
 public:
  Ref<Text> txtLevel, txtEXP, txtLevelName, txtDay, txtMilestoneTitle, txtLevelTitle;
  Ref<Image> imgProgressBar, imgLevelIcon;
  Template pfItemReward, pfItemMilsstone;
  /// The parents of the rewards and of the milestone's pips.
  Ref<Node> Contain, mlContain;
  /// The level view, and its three sets of buttons: unfinished, finished with the doubling offer, and finished.
  Ref<Node> GoProgress, GoLevel, GoLevelUp, GOLevelUpNoAds;
  /// The milestone view, and the row of pips that shows with either view.
  Ref<Node> GoMileStone, GoMilestoneReward;
  /// Shown past the last level.
  Ref<Node> GoAllDone;
  Ref<Node> BtnLevelUp, GrayBtnLeveUp, BtnMilestonReward, GrayBtnMilestonReward;
  /// A rewarded video of this panel has paid.
  bool hasClaimReward = false;

  void OnBtnClaimMilestoneClick();
  void OnBtnClaimMilestoneX2Click();
  void OnBtnLevelUpClick();
  void OnBtnLevelUpx2Click();
  /// Leaves for the restaurant, where the level ends.
  static void DoLevelUp();
  void OnBtnPlayMergeClick();
  void OnHide();

 private:
  void Start() override;
  /// Answers whether the milestone is reached.
  bool ShowMilestoneRow(const MilestonesData& milestone);
  void ShowMilestone(const MilestonesData& milestone);
  void ShowLevel(const PlayerLevelData& level);
  void ShowRestaurantComplete();
  void OfferVideo(const char* placement, Action grant, Action present);
};

}  // namespace tavora
