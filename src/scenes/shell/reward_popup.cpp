/*
 * Builds the reward popup, the plain message popup and the small icons that go with them. The
 * reward popup starts with empty rows; the controller is given templates for the cells and the
 * flying icons, so that they can be made once the rewards are known. RegisterShellTemplates has to
 * run before either popup is asked for by its address.
 */
#include "scenes/shell/reward_popup.h"

#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/base_panel.h"
#include "scenes/kit/kit.h"

namespace tavora {
namespace {

constexpr int kRewardRows = 4;

constexpr float kCellSide = 250;
// Two lines of a caption, a little wider than the cell.
constexpr Vec2 kNameSize{kCellSide + 20, 76};

// The cell is 270 wide and 250 + 76 = 326 high: the square stage is pinned to the top and the name
// to the bottom, so the two do not overlap.
Node& RewardElementTemplate(Node& row) {
  const auto cell = kit::Box(row, "RewardElement", {kNameSize.x, kCellSide + kNameSize.y}).With<RewardElement>();
  const auto stage = kit::Box(cell, "Stage", Vec2{kCellSide}).Pin(kit::kTop);
  cell->effect = kit::Glow(stage, "effect", 340);
  const auto icon = kit::Icon(stage, "rewardIcon", "", 190);
  // The bobbing moves the icon while the pop below scales the whole cell, so the two do not fight
  // over one node.
  kit::Bob(icon, 5);
  cell->rewardIcon = icon;
  cell->rewardAmount = kit::Label(stage, "rewardAmount", kit::kOutlined.Sized(58)).Pin(kit::kBottom, {0, -14});
  cell->rewardName =
      kit::Label(cell, "rewardName", kit::kOutlined.Sized(34)).Size(kNameSize.x, kNameSize.y).Pin(kit::kBottom);
  cell->rewardName->sizing = Text::Sizing::Box;
  // The row already holds this cell when it is counted, so the first cell waits 0.12 + 0.08 = 0.2
  // s and the second 0.28 s: the cells pop one after another.
  const float wait = 0.12f + 0.08f * static_cast<float>(row.ChildCount());
  const auto animator = cell.With<Animator>();
  animator->realTime = true;
  animator->AddState("Pop", Clip(wait + 0.3f).Scale(cell, {{wait, 0}, {wait + 0.18f, 1.15f}, {wait + 0.3f, 1}}));
  return cell;
}

}  // namespace

void AddRewardRows(RewardPanelController& panel, Node& column) {
  // The rows are appended, so a second call for the same panel would leave it with eight.
  for (int i = 0; i < kRewardRows; ++i) panel.rewardParents.push_back(kit::Row(column, "Rewards", 30).Hidden());
  panel.rewardElementTemplate = RewardElementTemplate;
  panel.itemPropTemplate = ItemPropTemplate;
}

Node& RewardPanelTemplate(Node& parent) {
  const auto popup = kit::BarePopup<RewardPanelController>(parent, "RewardPanel");
  // A tap on the shade and the collect button share this action, so both leave the popup by the
  // same path.
  const Action close = popup.Bind(&RewardPanelController::OnClickClose);
  popup.shade.Tinted(kit::kDim.WithAlpha(0.85f)).With<Button>()->onClick.Subscribe(*popup, close);
  kit::Ribbon(popup.body, "txt_rewards_title");
  AddRewardRows(*popup, kit::Column(popup.body, "Rows", 30).Padding({0, 40, 0, 60}));
  kit::TextButton(popup.body, "BtnClose", "txt_collect", close).Width(400);
  kit::Confetti(popup.root, "Confetti");
  return popup;
}

Node& ItemPropTemplate(Node& parent) {
  const auto icon = kit::Icon(parent, "ItemProp", "", 170);
  // The component sits on the icon's own node and points back at that node's image.
  icon.With<ItemProp>()->icon = icon;
  return icon;
}

// A bare card without slot or amount; the play shell hands it to the shared resources.
Node& FlyIconTemplate(Node& parent) {
  return kit::ItemCard(parent, "FlyIcon", {.side = 140, .slot = false, .amount = false}).With<ItemDoneTaskController>();
}

Node& MessagePanelTemplate(Node& parent) {
  const auto popup = kit::Popup<MessagePanel>(parent, "MessagePanel", "txt_notice", 860);
  popup->messageText = kit::Paragraph(popup.body, "").Named("messageText");
  kit::TextButton(popup.body, "BtnClose", "txt_ok", popup.Bind(&MessagePanel::OnClickClose));
  return popup;
}

void RegisterShellTemplates() {
  Assets().RegisterTemplate(kRewardPanelAddress, RewardPanelTemplate);
  Assets().RegisterTemplate(kMessagePanelAddress, MessagePanelTemplate);
}

}  // namespace tavora
