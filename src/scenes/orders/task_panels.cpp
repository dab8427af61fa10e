/*
 * Builds two popups, the list of open orders and the detail of a single order, as trees of kit
 * nodes whose parts are handed to the controllers' fields. Conditions look the same in both
 * because they share the condition card and the level star. Rows, conditions and rewards are not
 * built along with the popups. The popups store template functions instead, and each makes one
 * piece under whatever parent it is given.
 */
#include "foundation/ui/tutorial_start.h"
#include "progression/orders/task_detail_panel.h"
#include "progression/orders/task_panel_controller.h"
#include "scenes/board/hugging_list.h"
#include "scenes/kit/kit.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/orders/order_screens.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {
namespace {

// On a screen of the reference shape; a taller one shows more rows.
constexpr float kListHeight = 1040;
constexpr float kRowSpacing = 16;
/// Room for the note that no order is open.
constexpr float kEmptyListHeight = 480;

// Binds the tap to the DisplayItem on the card itself, so the card needs no controller from
// outside to answer it.
Node& OpensItsChain(const kit::Part<DisplayItem>& card) {
  return kit::Tappable(card, card.Bind(&DisplayItem::OnClickInfoItem));
}

// The size is captured by value because the returned template runs long after this call has ended.
// Rows ask for 140 and the detail popup for 180.
Template ConditionTemplate(float side) {
  return [side](Node& parent) -> Node& {
    return OpensItsChain(kit::ItemCard(parent, "Condition", {.side = side, .tick = true, .info = true}));
  };
}

// "Reach level", then the number on a star.
kit::LabelledParts LevelCondition(Node& parent, std::string name, std::string labelName) {
  // The row is returned as root, so the caption and the star travel as one node, and the label
  // separately, for the number.
  const auto row = kit::Row(parent, std::move(name));
  kit::Caption(row, "txt_reach_level");
  const auto star = kit::Icon(row, "Star", "icon_Exp", 120);
  return {row, kit::Label(star, std::move(labelName), kit::kOutlined).Fill({24, 16, 24, 4})};
}

Node& TaskRowTemplate(Node& parent) {
  const auto row =
      kit::Card(parent, "TaskRow").Padding({30, 22, 26, 36}).Aligned(Align::Stretch).With<TaskItemController>();
  // The card stretches its children across, so the zero widths here and on the line below are not
  // final sizes.
  row->taskTitle = kit::Label(row, "taskTitle", kit::kHeading.Sized(40).Aligned(Align::Start)).Size(0, 54);
  const auto line = kit::Row(row, "Line").Width(0);
  // Both fields hold the same node: switching goType1 off also takes away the conditions placed in
  // Content.
  row->goType1 = row->Content = kit::Row(line, "Content", 14);
  const auto level = LevelCondition(line, "goType4_5", "txtTaskDes");
  row->goType4_5 = level.root;
  row->txtTaskDes = level.label;
  kit::Spacer(line);
  // Finishing goes through kit::Once, as claiming does in the detail popup; BtnGo, which may be
  // pressed again, does not.
  row->BtnFinish =
      kit::Once(kit::TextButton(line, "BtnFinish", "txt_finish", row.Bind(&TaskItemController::OnBtnFinishClick)))
          .Width(280);
  row->BtnGo = kit::TextButton(line, "BtnGo", "txt_go", row.Bind(&TaskItemController::OnBtnGoClick), kit::kGoldButton)
                   .Width(280);
  row->pfItem = ConditionTemplate(140);
  row->sfx_task_complete = "sfx_task_complete";
  return row;
}

}  // namespace

// The holder, not the card, is returned, so a row of rewards reserves the larger box. The 150 card
// at its top leaves 82 of the 232 height for the name below.
Node& RewardCardTemplate(Node& parent) {
  const auto holder = kit::Box(parent, "Reward", {190, 232});
  const auto card = kit::ItemCard(holder, "Card", {.side = 150, .name = true}).Pin(kit::kTop);
  OpensItsChain(card);
  return holder;
}

Node& TaskPanelTemplate(Node& parent) {
  const auto popup = kit::Popup<TaskPanelController>(parent, "TaskPanel", "txt_tasks", 1000);
  // As high as its rows, up to what the screen allows.
  const auto list =
      HuggingList(popup.body, "List", kListHeight + kit::ExtraScreenHeight(), kRowSpacing, kEmptyListHeight);
  // Rows go into the scrolled content, while goEmpty hangs on the list itself, where it stays
  // centred and takes no place among the rows.
  popup->TaskContent = list->content;
  const auto empty = kit::Column(list, "goEmpty").Width(760).CenterOn(kit::kCenter);
  kit::Icon(empty, "Icon", "icon_trophy", 260);
  kit::Paragraph(empty, "txt_no_open_orders");
  popup->goEmpty = empty;
  popup->pfTaskItem = TaskRowTemplate;
  popup->tutorial12000000Template = TutorialTemplate("12000000");
  kit::CloseButton(popup, popup.Bind(&TaskPanelController::OnHide));
  return popup;
}

Node& TaskDetailTemplate(Node& parent) {
  const auto popup = kit::Popup<TaskDetailPanel>(parent, "TaskDetailPanel", "txt_order");
  popup->taskTitle = kit::Paragraph(popup.body, "", kit::kHeading).Named("taskTitle");
  const auto needs = kit::Card(popup.body, "Needs").Padding({22, 30, 22, 42});
  popup->conditions = kit::Row(needs, "conditions", 28);
  const auto level = LevelCondition(needs, "levelCondition", "unlockDescription");
  popup->levelCondition = level.root;
  popup->unlockDescription = level.label;
  const auto pays = kit::Card(popup.body, "Pays", "card_gold");
  kit::Caption(pays, "txt_rewards_title");
  popup->rewards = kit::Row(pays, "rewards", 8);
  // Both claimBtn and playBtn are built here and neither is hidden, so which of them shows is left
  // to the panel.
  popup->claimBtn =
      kit::Once(kit::TextButton(popup.body, "claimBtn", "txt_claim", popup.Bind(&TaskDetailPanel::OnClickClaim)))
          .Width(420);
  popup->playBtn =
      kit::TextButton(popup.body, "playBtn", "txt_play", popup.Bind(&TaskDetailPanel::OnClickPlay)).Width(420);
  popup->closeBtn = kit::CloseButton(popup, popup.Bind(&TaskDetailPanel::OnClickClose)).Named("closeBtn");
  // Hangs on the root rather than the body, so this marker takes no room in the popup's column.
  popup->itemInQueuePosition = kit::Box(popup.root, "itemInQueuePosition").CenterOn(kit::kBottom, {290, 150});
  popup->itemConditionTemplate = ConditionTemplate(180);
  popup->itemRewardTemplate = RewardCardTemplate;
  popup->itemPropTemplate = ItemPropTemplate;
  popup->tutorial0_1_1_1Template = TutorialTemplate("0_1_1_1");
  popup->removeAdsPopUpTemplate = RemoveAdsPopupTemplate;
  return popup;
}

}  // namespace tavora
