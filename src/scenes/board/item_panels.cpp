/*
 * Builds two popups and the cells of the first. The chain list stacks three grids in one scrolling
 * list, for the levels, the drops and the producers, and its controller gets the grids together
 * with a template for each kind of cell. The discovery popup shows one item and carries two
 * controllers: DiscoveryRewardsPanel for the item's picture and texts, and RewardPanelController
 * for the reward rows and the collect button.
 */
#include "scenes/board/item_panels.h"

#include "board/inventory/inventory_item_controller.h"
#include "board/panels/discovery_rewards_panel.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "scenes/board/hugging_list.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {
namespace {

constexpr float kLevelSide = 164, kSmallSide = 140;
// Five cells of 140 with gaps of 12 take 5 x 140 + 4 x 12 = 748 units across.
constexpr int kSmallColumns = 5;
// The producers' names hang under their cards.
constexpr float kProducerNameHeight = 76;
constexpr float kTallestList = 1240;
// Over the popup that it was opened from.
constexpr int kChainListOrder = sorting::kPopup + 10;

Node& LevelCellTemplate(Node& parent) {
  const auto card = kit::ItemCard(parent, "Level", {.side = kLevelSide});
  const auto marker = kit::Box(card, "SubObject").Fill().Hidden();
  kit::Background(marker, "slot_done");
  kit::Pulse(kit::Icon(marker, "Frame", "selection", kLevelSide + 16), 0.03f);
  // Moved to the front of the children, and so drawn first; otherwise the marker, made after the
  // card's own parts, would cover the picture.
  marker.node.SetAsFirstSibling();
  card->SubObject = marker;
  const auto cell = card.With<ListItemInfoItemController>();
  // The arrow is 40 wide with its middle 21 past the card's right edge, so it reaches from 1 to 41
  // units outside, across the grid's gap of 24.
  cell->goNext = kit::Icon(card, "goNext", "arrow", 40).CenterOn(kit::kRight, {21, 0});
  return cell;
}

Node& DropCellTemplate(Node& parent) {
  const auto cell = kit::ItemCard(parent, "Drop", {.side = kSmallSide, .amount = false, .info = true})
                        .With<InventoryItemController>();
  cell->Cobweeb = kit::Icon(cell, "Cobweeb", "overlay_cobweb", kSmallSide);
  // Made last, the cobweb would lie over the whole card. As the second child it covers only the
  // first one, and the rest is drawn above it.
  cell->Cobweeb->SetSiblingIndex(1);
  return cell;
}

Node& ProducerCellTemplate(Node& parent) {
  // Named, since a producer such as the orders is no item and its picture alone says little. An item's level stands
  // on a tag at the top corner, clear of the picture and of the name below, however long "level" is in a language;
  // the set-up of an item shows it.
  const auto card =
      kit::ItemCard(parent, "Producer", {.side = kSmallSide, .amount = false, .info = true, .name = true});
  const auto tag =
      kit::Row(card, "LevelTag", 0).Padding({12, 0, 12, 2}).Height(40).CenterOn(kit::kTopRight, {-14, 0}).Hidden();
  kit::Background(tag, "pill_dark");
  card->txtText = kit::Label(tag, "txtText", kit::kCaption.Sized(26).Colored(kit::kCream));
  // The tag widens with its text. The text stops at the card's 140 units, to which the padding
  // adds 24.
  card->txtText->maxWidth = kSmallSide;
  return card;
}

// Answers the grid under the heading.
kit::Part<Node> Section(Node& list, const std::string& key, std::string name) {
  // Builds the area's name from a copy; `name` itself is moved into the grid only at the end.
  const auto area = kit::Card(list, name + "Area");
  kit::Caption(area, key);
  return kit::Grid(area, std::move(name), kSmallColumns, 12);
}

}  // namespace

Node& ChainListTemplate(Node& parent) {
  const auto popup = kit::Popup<ListItemInfoPanelController>(parent, "ChainList", "txt_notice", 980);
  popup.root.Sorted(kChainListOrder);
  popup->title = popup.title;
  const auto scroll = HuggingList(popup.body, "scroll", kTallestList);
  popup->scroll = scroll;
  Node& list = *scroll->content;
  // The column count is the controller's own constant, so the grid and the controller agree on
  // where a row ends.
  popup->TaskContent = kit::Grid(list, "TaskContent", ListItemInfoPanelController::kCellsPerRow, 24).Padding({10, 14});
  popup->TaskContentType6 = Section(list, "txt_chain_drops", "TaskContentType6");
  // The names hang outside the cards, so the grid would not count them; the bottom padding keeps
  // room for those of the last row.
  popup->Source = Section(list, "txt_chain_source", "Source").Padding({0, 0, 0, kProducerNameHeight});
  popup->pfInfoItem = LevelCellTemplate;
  popup->pfInfoItem1 = DropCellTemplate;
  popup->producerTemplate = ProducerCellTemplate;
  kit::CloseButton(popup, popup.Bind(&ListItemInfoPanelController::OnHide));
  return popup;
}

Node& DiscoveryPanelTemplate(Node& parent) {
  const auto popup = kit::Popup<DiscoveryRewardsPanel>(parent, "DiscoveryPanel", "txt_discovery");
  const auto stage = kit::Box(popup.body, "Item", Vec2{340});
  kit::Glow(stage, "Glow", 480);
  const auto icon = kit::Icon(stage, "imgIcon", "", 300);
  kit::Bob(icon);
  kit::Sparkles(stage, "Sparkles");
  popup->imgIcon = icon;
  popup->txtItemName = kit::Label(popup.body, "txtItemName", kit::kHeading.Sized(58));
  popup->txtItemDes = kit::Paragraph(popup.body, "", kit::kCaption.Sized(36)).Named("txtItemDes");
  // Added to the popup's root beside the panel's own controller. The rows and the collect button
  // below both belong to this one.
  const auto rewards = popup.root.With<RewardPanelController>();
  AddRewardRows(*rewards, kit::Column(popup.body, "Rows").Padding({0, 0, 0, 24}));
  kit::TextButton(popup.body, "BtnClose", "txt_collect", rewards.Bind(&RewardPanelController::OnClickClose)).Width(400);
  // Hung on the root, not the body, so that it takes no place among the parts stacked there.
  kit::Confetti(popup.root, "Confetti");
  return popup;
}

}  // namespace tavora
