// The daily missions' panel, its rows, and the button that opens it.
#pragma once

#include <array>

#include "engine/core/template.h"
#include "foundation/core/global_timer.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {

class DailyMissionPanelController;
class Image;
class Text;

class DailyMissionUIItem : public Component {
 public:
  int ID = 0;
  Ref<Node> goInfo, goClaimed, btnClaim, btnFind;
  Ref<Image> imgIcon, imgReward, imgProgress;
  Ref<Text> txtName, txtReward, txtCount;

  void SetUpData();
  void OnBtnClaimClick();
  /// Closes the panel and leads to where the mission is done.
  void OnBtnFindClick();

 private:
  DailyMissionPanelController& Panel() const;
};

class DailyMissionPanelController : public Component, public ITimer, public IMessageHandle {
 public:
  static constexpr std::array<const char*, DailyMissionsController::kMilestones> kMilestoneItems{
      "209_4_1", "203_7_1", "201_7_1", "205_7_1", "209_4_2"};
  using MilestoneNodes = std::array<Ref<Node>, kMilestoneItems.size()>;

  Ref<Text> txtTimeCOuntDown;
  std::vector<Ref<DailyMissionUIItem>> DailyMissionUIItems;
  Ref<Image> imgBar;
  /// Each milestone's ordinary look, its tick and its claimable look.
  MilestoneNodes List1, ListTick, ListCanClaim;
  /// Moves up to make room for a starter offer.
  Ref<Node> DailyPopup;
  std::array<Ref<Node>, 2> starterPackTemplates;
  Ref<Node> starterPack;

  void SetUpData();
  /// The row nearest the top whose mission waits to be claimed, scrolled into view; null when there is none.
  DailyMissionUIItem* ShowFirstClaimable();
  bool IsStarterPackActive() const;
  int GetActivePack() const;
  void CheckDailyMissionMileStone();
  /// Milestones count from 1.
  void OnMilestoneRewardClick(int ID);
  /// The countdown to midnight.
  void OnTick() override;
  void OnAddTime(int) override {}
  /// The day turned under the open panel, and renewed its missions.
  void Handle(const Message&) override { SetUpData(); }
  void OnHide();

 private:
  void Start() override;
  void ShowStarterPack();
};

class DailyMissionBtn : public Component, public IMessageHandle {
 public:
  static constexpr int kFirstLevel = 6;

  Ref<Node> goNotification;
  Template DailyMissionPanel;
  /// The board's variant, which never shows beside the main menu.
  bool IsOnTopBar = false;

  void Handle(const Message& message) override;
  void SetActiveNotification(bool active);
  void OnBtnClick();

 private:
  void Start() override;
};

}  // namespace tavora
