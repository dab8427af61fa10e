/*
 * Builds the level panel, a single popup that holds the views for a level in progress, a finished
 * level, a milestone and a completed restaurant side by side. The Add functions build one group
 * each and store its root nodes in PanelLevelController, which can then switch whole views by
 * those fields. They are called in the order in which the groups follow each other in the body.
 * The milestone card is the exception: it hangs on the popup's root, apart from the body.
 */
#include "economy/ads/banner_clearance.h"
#include "progression/orders/panel_level_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/orders/order_screens.h"

namespace tavora {
namespace {

using Panel = kit::PopupWith<PanelLevelController>;

constexpr float kButtonWidth = 390;

// One step of the milestone row. It has no width of its own and flexes, so the pips share the
// width they are given. The locked, current and reached looks lie over one another as separate
// nodes.
Node& PipTemplate(Node& parent) {
  const auto pip = kit::Box(parent, "Pip", {0, 84}).Flex().With<MileStoneItemController>();
  pip->GoLock = kit::Icon(pip, "GoLock", "star_off", 78);
  pip->GoCurrent = kit::Icon(pip, "GoCurrent", "icon_Exp", 92);
  kit::Pulse(*pip->GoCurrent);
  // The small tick is a child of the star, so the two come and go together.
  const auto reached = kit::Icon(pip, "GoTick", "star_on", 78);
  kit::Icon(reached, "Tick", "tick", 34).Pin(kit::kBottomRight, {6, -4});
  pip->GoTick = reached;
  // Added after the stars, so that the number lies over whichever of them shows.
  pip->txtLevel = kit::Label(pip, "txtLevel", kit::kOutlined.Sized(28)).CenterOn(kit::kCenter, {0, -3});
  return pip;
}

void AddHeading(const Panel& panel) {
  panel->txtLevelTitle = panel.title;
  // The popup's own title serves as the level title. The milestone title is laid into the same
  // parent, so the two take the same place in the heading.
  const auto milestoneTitle = kit::Box(*panel.title->GetNode().Parent(), "MilestoneTitle").Fill({100, 10, 100, 48});
  panel->txtMilestoneTitle = kit::Label(milestoneTitle, "txtMilestoneTitle", kit::kTitle.Sized(72)).Fill();
  const auto stage = kit::Box(panel.body, "Stage", {420, 300});
  kit::Glow(stage, "Glow", 460);
  // The size of 0 does not matter, as Fill takes it from the stage.
  panel->imgLevelIcon = kit::Icon(stage, "imgLevelIcon", "icon_trophy", 0).Fill();
  panel->txtLevelName = kit::Paragraph(panel.body, "", kit::kHeading).Named("txtLevelName");
}

// The row is 720 wide and the bar 660, pinned to the right, so the bar starts at 60. The star
// starts at -10 and is 124 wide, so it ends at 114 and covers the first 54 of the bar.
void AddProgress(const Panel& panel) {
  const auto row = kit::Box(panel.body, "GoProgress", {720, 96});
  const auto bar = kit::ProgressBar(row, "imgProgressBar", {660, 58});
  bar.root.Pin(kit::kRight);
  const auto star = kit::Icon(row, "Star", "icon_Exp", 124).Pin(kit::kLeft, {-10, 4});
  panel->txtLevel = kit::Label(star, "txtLevel", kit::kOutlined).Fill({24, 16, 24, 4});
  panel->imgProgressBar = bar.fill;
  panel->txtEXP = bar.label.Named("txtEXP");
  panel->GoProgress = row;
}

// Makes two rows: one for an unfinished level, with a grey button beside the play button, and one
// for a finished level, with the plain and the doubled claim.
void AddLevelButtons(const Panel& panel) {
  const Action levelUp = panel.Bind(&PanelLevelController::OnBtnLevelUpClick);
  const auto unfinished = kit::Row(panel.body, "GoLevel");
  const auto grey =
      kit::TextButton(unfinished, "GrayBtnLeveUp", "txt_level_up", nullptr, kit::kGreyButton).Width(kButtonWidth);
  // The grey button only shows that the level cannot be claimed yet: it has no action and takes no
  // taps.
  grey.node.interactable = false;
  kit::TextButton(unfinished, "BtnPlay", "txt_play", panel.Bind(&PanelLevelController::OnBtnPlayMergeClick))
      .Width(kButtonWidth);
  // This row has no gap. The 20 between the buttons is the left padding of GoLevelUp, so the space
  // goes away with it and the plain button is left centred.
  const auto finished = kit::Row(panel.body, "Finished", 0);
  const auto plain = kit::Once(kit::TextButton(finished, "BtnLevelUp", "txt_level_up", levelUp)).Width(kButtonWidth);
  kit::Pulse(plain, 0.03f);
  panel->GOLevelUpNoAds = kit::Box(finished, "GOLevelUpNoAds").Fill({-40, -20});
  kit::Sparkles(*panel->GOLevelUpNoAds, "Sparkles");
  const auto doubled = kit::Row(finished, "GoLevelUp").Padding({20, 0, 0, 0});
  kit::VideoButton(doubled, "BtnLevelUpx2", "txt_double", panel.Bind(&PanelLevelController::OnBtnLevelUpx2Click))
      .Width(kButtonWidth);
  panel->GoLevel = unfinished;
  panel->GrayBtnLeveUp = grey;
  // The plain claim starts hidden, unlike the other views built here.
  panel->BtnLevelUp = plain.Hidden();
  panel->GoLevelUp = doubled;
}

// The claim button here and the trophy in AddMilestoneRow call the same handler, so a change to
// that handler reaches both.
void AddOtherViews(const Panel& panel) {
  const auto milestone = kit::Row(panel.body, "GoMileStone", 20);
  kit::Once(kit::TextButton(milestone, "BtnClaimMilestone", "txt_claim",
                            panel.Bind(&PanelLevelController::OnBtnClaimMilestoneClick)))
      .Width(kButtonWidth);
  kit::VideoButton(milestone, "BtnClaimMilestoneX2", "txt_double",
                   panel.Bind(&PanelLevelController::OnBtnClaimMilestoneX2Click))
      .Width(kButtonWidth);
  panel->GoMileStone = milestone;
  panel->GoAllDone = kit::Paragraph(panel.body, "txt_restaurant_complete_des").Named("GoAllDone");
}

// It stands on the bottom of the screen, and comes and goes with the panel.
void AddMilestoneRow(const Panel& panel) {
  // Hung on the root and not on the body, so that it is pinned to the screen's lower edge and not
  // to the popup's frame.
  const auto card = kit::Card(panel.root, "GoMilestoneReward", "card_gold").Width(kit::kPopupWidth).Pin(kit::kBottom);
  card.With<BannerClearance>(100, 160);
  // The card slides up from 400 below its place, in step with its pin to the bottom.
  card.With<Animator>()->AddState("Appear", Clip(0.35f).MoveY(card, {{0, -400}, {0.35f, 0}}));
  const auto heading = kit::Row(card, "Heading", 12);
  kit::Caption(heading, "txt_milestone", kit::kBody.Sized(34));
  panel->txtDay = kit::Label(heading, "txtDay", kit::kBody.Sized(34));
  const auto line = kit::Row(card, "Line").Width(870);
  // Takes the part of the 870 wide line that the trophy leaves.
  panel->mlContain = kit::Row(line, "mlContain", 0).Flex();
  panel->BtnMilestonReward = kit::Once(kit::IconButton(line, "BtnMilestonReward", "icon_trophy", 104,
                                                       panel.Bind(&PanelLevelController::OnBtnClaimMilestoneClick)));
  kit::Pulse(*panel->BtnMilestonReward);
  // The grey twin of the trophy button has the same picture and size but no action. The controller
  // gets both.
  const auto waiting = kit::Icon(line, "GrayBtnMilestonReward", "icon_trophy", 104);
  waiting->grey = true;
  panel->GrayBtnMilestonReward = waiting;
  panel->GoMilestoneReward = card;
  // Passed as a function, so that the controller can make as many pips as it needs.
  panel->pfItemMilsstone = PipTemplate;
}

}  // namespace

Node& LevelPanelTemplate(Node& parent) {
  const Panel panel = kit::Popup<PanelLevelController>(parent, "LevelPanel", "txt_rewards_title");
  // The body stands 80 above the centre, which leaves more room for the milestone card at the
  // bottom.
  panel.body.CenterOn(kit::kCenter, {0, 80}).node.Get<LayoutGroup>()->spacing.y = 16;
  AddHeading(panel);
  AddProgress(panel);
  const auto pays = kit::Card(panel.body, "Pays").Padding({10, 24, 10, 20});
  // The row starts empty; the controller gets it together with the template of the cards.
  panel->Contain = kit::Row(pays, "Contain", 4);
  panel->pfItemReward = RewardCardTemplate;
  AddLevelButtons(panel);
  AddOtherViews(panel);
  AddMilestoneRow(panel);
  kit::CloseButton(panel, panel.Bind(&PanelLevelController::OnHide));
  return panel;
}

}  // namespace tavora
