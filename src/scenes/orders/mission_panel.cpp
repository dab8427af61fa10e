/*
 * Builds the daily missions popup and turns a button into the one that opens it. The popup holds a
 * countdown, a bar with milestone rewards and a scrolling list with a row for each mission that
 * DailyMissionsController has at that moment. The milestone nodes go into the panel controller's
 * arrays by index, and each row carries its mission's id in its own component. The button keeps
 * the template as a function, so the popup is not built along with it.
 */
#include "progression/orders/daily_missions_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/orders/order_screens.h"

namespace tavora {
namespace {

using Panel = kit::PopupWith<DailyMissionPanelController>;

// In the order of the missions' ids.
constexpr std::array kMissionIcons{"icon_calendar", "icon_205_7_2", "icon_Energy",  "icon_5_1_6",    "bell",
                                   "icon_202_4_5",  "icon_300_1_1", "icon_209_4_3", "icon_decorate", "icon_shop"};
// The box around the bar is 70 wider. The bar starts at 16, and the last milestone, 112 wide and
// centred 10 before the bar's end, reaches 46 past it: 16 + 46 = 62 still fits.
constexpr float kBarWidth = 780;
// Shared by the claim button, the go button and the tick that replaces them, so that the middle of
// the row keeps its width.
constexpr float kRowButtonWidth = 216;

// The index is zero-based for the items and the controller's arrays, but the click handler is
// given index + 1. The waiting, ready and claimed looks are separate nodes in one place.
void AddMilestone(const Panel& panel, Node& bar, int index) {
  const auto& items = DailyMissionPanelController::kMilestoneItems;
  const std::string icon = fmt::format("icon_{}", items[index]);
  const auto place = kit::Box(bar, fmt::format("Milestone{}", index + 1), Vec2{112});
  // The milestones divide the bar evenly and the last stands at its end. If there were four items,
  // index 1 would stand at 2 / 4 = 0.5. Without the cast the division would be between integers
  // and give 0 for all but the last.
  place.CenterOn({static_cast<float>(index + 1) / items.size(), 0.5f}, {-10, 0});
  const auto waiting = kit::Box(place, "List1").Fill();
  kit::Background(waiting, "card");
  kit::Icon(waiting, "Icon", icon, 84).CenterOn(kit::kCenter, {0, 4});
  const auto ready = kit::Tappable(kit::Box(place, "BtnMilestone").Fill(),
                                   panel.Bind(&DailyMissionPanelController::OnMilestoneRewardClick, index + 1));
  kit::Glow(ready, "Glow", 220);
  kit::Pulse(kit::Icon(ready, "Icon", icon, 116), 0.1f, 0.8f);
  panel->List1[index] = waiting;
  panel->ListCanClaim[index] = ready;
  panel->ListTick[index] = kit::Icon(place, "Tick", "tick", 56).Pin(kit::kBottomRight, {10, -8});
}

// The two buttons sit together under goInfo, so they can be hidden at once when the tick takes
// their place.
void AddRowButtons(const kit::Part<DailyMissionUIItem>& row) {
  const auto info = kit::Row(row, "goInfo");
  row->btnClaim = kit::TextButton(info, "btnClaim", "txt_claim", row.Bind(&DailyMissionUIItem::OnBtnClaimClick))
                      .Padding({20, 0, 20, 14})
                      .Size(kRowButtonWidth, 104);
  row->btnFind =
      kit::TextButton(info, "btnFind", "txt_go", row.Bind(&DailyMissionUIItem::OnBtnFindClick), kit::kGoldButton)
          .Padding({20, 0, 20, 14})
          .Size(kRowButtonWidth, 104);
  row->goInfo = info;
  row->goClaimed = kit::Icon(row, "goClaimed", "tick", 84).Width(kRowButtonWidth);
}

Ref<DailyMissionUIItem> AddRow(Node& list, int id) {
  const auto row =
      kit::Row(list, fmt::format("Mission{}", id), 14).Padding({22, 18, 22, 30}).With<DailyMissionUIItem>();
  // The row must not shrink to its contents, because the flexible middle column is meant to take
  // the width left by the icon, the reward and the buttons.
  row.node.Get<LayoutGroup>()->fitWidth = false;
  kit::Background(row, "card");
  row->ID = id;
  // Ids count from 1, so id 1 takes the first of the ten icons and id 10 the last. An id outside
  // that range, such as 0 or 11, gets the general icon instead of reading past the array.
  row->imgIcon = kit::Icon(row, "imgIcon",
                           id >= 1 && id <= std::ssize(kMissionIcons) ? kMissionIcons[id - 1] : "icon_missions", 104);
  const auto middle = kit::Column(row, "Middle", 6).Flex().Aligned(Align::Stretch);
  row->txtName = kit::Paragraph(middle, "", kit::kBody.Sized(32).Aligned(Align::Start)).Named("txtName");
  // The width of 0 is a placeholder: the column stretches the bar to its own width.
  const auto bar = kit::ProgressBar(middle, "imgProgress", {0, 44});
  row->imgProgress = bar.fill;
  row->txtCount = bar.label.Named("txtCount");
  const auto reward = kit::Slot(row, "Reward", 104);
  row->imgReward = kit::Icon(reward, "imgReward", "", 72).Pin(kit::kTop, {0, -4});
  row->txtReward = kit::Label(reward, "txtReward", kit::kOutlined.Sized(32)).Pin(kit::kBottom, {0, -2});
  AddRowButtons(row);
  return row;
}

}  // namespace

// On a screen of the reference shape; a taller one shows more rows.
constexpr float kListHeight = 760;

Node& MissionPanelTemplate(Node& parent) {
  const Panel panel = kit::Popup<DailyMissionPanelController>(parent, "DailyMissionPanel", "txt_daily_missions", 1020);
  panel->DailyPopup = panel.body;
  panel->txtTimeCOuntDown = kit::Countdown(panel.body, "txtTimeCOuntDown").label;
  const auto bar =
      kit::ProgressBar(kit::Box(panel.body, "Milestones", {kBarWidth + 70, 124}), "imgBar", {kBarWidth, 48});
  panel->imgBar = bar.fill;
  bar.root.Pin(kit::kLeft, {16, 0});
  for (int i = 0; i < std::ssize(DailyMissionPanelController::kMilestoneItems); ++i) AddMilestone(panel, bar.root, i);
  const auto list = kit::ScrollList(panel.body, "List", 10).Height(kListHeight + kit::ExtraScreenHeight());
  // The rows are made once, in the order of the data. A change to the list of missions is not
  // followed by this loop until the panel is built again.
  for (const DailyMissionsData& mission : DailyMissionsController::Instance().Datas)
    panel->DailyMissionUIItems.push_back(AddRow(*list->content, mission.ID));
  panel->starterPackTemplates = AddStarterBanners(panel.body);
  kit::CloseButton(panel, panel.Bind(&DailyMissionPanelController::OnHide));
  return panel;
}

// Works on a node made elsewhere: it adds the component and a hidden badge and leaves the node's
// look alone.
kit::Part<DailyMissionBtn> MakeMissionButton(Node& button, bool onBoard) {
  const auto missions = kit::Part<Node>(button, button).With<DailyMissionBtn>();
  missions->IsOnTopBar = onBoard;
  missions->DailyMissionPanel = MissionPanelTemplate;
  missions->goNotification = kit::Badge(button, "goNotification").root.Hidden();
  // A node without a Button gets one first, as the next line needs it. It is made without an
  // action, since the click is subscribed below in both cases.
  if (!button.Get<Button>()) kit::Tappable(button, nullptr);
  button.Get<Button>()->onClick.Subscribe(*missions, missions.Bind(&DailyMissionBtn::OnBtnClick));
  return missions;
}

}  // namespace tavora
