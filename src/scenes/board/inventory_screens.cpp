/*
 * Builds the inventory's button and popup, the cells that fill the popup, and the card of an item
 * waiting in the reward queue. AddInventory puts an InventoryHolder on the button, adds the hidden
 * panel to the scene and links the two both ways. The panel gets the cells as templates, one each
 * for a stored item, an empty slot and a slot for sale, and their taps go to the controller on the
 * cell itself.
 */
#include "scenes/board/inventory_screens.h"

#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "scenes/board/hugging_list.h"
#include "scenes/kit/kit.h"
#include "scenes/offers/offer_screens.h"

namespace tavora {
namespace {

constexpr float kCellSide = 180;
constexpr int kColumns = 4;
// Three rows take 3 x 180 + 2 x 20 = 580 units and fit without scrolling; a fourth makes 780 and
// passes the limit.
constexpr float kTallestList = 700;

Node& StoredCellTemplate(Node& parent) {
  const auto cell =
      kit::ItemCard(parent, "StoredItem", {.side = kCellSide, .amount = false}).With<InventoryItemController>();
  kit::Tappable(cell, cell.Bind(&InventoryItemController::OnItemClick));
  kit::IconButton(cell, "BtnInfo", "button_info", 60, cell.Bind(&InventoryItemController::OnBtnInfoClick))
      .CenterOn(kit::kTopRight, {-20, -20});
  return cell;
}

// Carries the controller like the other cells but is not made tappable.
Node& EmptyCellTemplate(Node& parent) {
  return kit::Slot(parent, "EmptySlot", kCellSide).With<InventoryItemController>();
}

Node& BuyCellTemplate(Node& parent) {
  const auto cell = kit::Box(parent, "BuySlot", Vec2{kCellSide}).With<InventoryItemBuySlotController>();
  kit::Background(cell, "card_ready");
  kit::Icon(cell, "Plus", "button_plus", 84).Pin(kit::kTop, {0, -16});
  const auto price = kit::Row(cell, "Price", 6).Pin(kit::kBottom, {0, 22});
  kit::Icon(price, "Icon", "icon_Gem", 50);
  cell->txtCost = kit::Label(price, "txtCost", kit::kOutlined);
  // The tap is bound through InventoryItemController's method, so the buy slot is reached by the
  // same call as a stored item.
  return kit::Tappable(cell, cell.Bind(&InventoryItemController::OnItemClick));
}

kit::Part<InventoryPanelController> AddPanel(Node& scene) {
  const auto popup = kit::Popup<InventoryPanelController>(scene, "InventoryPanel", "txt_inventory");
  popup->inventoryPopup = popup.body;
  kit::Paragraph(popup.body, "txt_inventory_des", kit::kCaption.Sized(34));
  const auto list = HuggingList(popup.body, "Slots", kTallestList);
  // Four cells of 180 and three gaps of 20 make 780 units across, before the padding. A change to
  // the cell's side or the column count must still fit the popup.
  popup->TaskContent = kit::Grid(*list->content, "TaskContent", kColumns, 20).Padding({10, 14});
  popup->textNoti =
      kit::Paragraph(popup.body, "txt_not_enough_gems", kit::kBody.Colored(kit::kBerry)).Named("textNoti");
  popup->pfItemInventory = StoredCellTemplate;
  popup->pfItemInventoryEmpty = EmptyCellTemplate;
  popup->pfItemInventoryBuySlot = BuyCellTemplate;
  popup->starterBanners = AddStarterBanners(popup.body);
  kit::CloseButton(popup, popup.Bind(&InventoryPanelController::OnHide));
  return popup.Hidden();
}

}  // namespace

InventoryPanelController& AddInventory(Node& scene, Node& button) {
  auto& holder = button.Add<InventoryHolder>();
  const auto count = kit::Box(button, "Count", {116, 46}).CenterOn(kit::kTopRight, {-74, -2});
  kit::Background(count, "pill_dark");
  holder.text = kit::Label(count, "text", kit::kOutlined.Sized(28));
  holder.effect = kit::StarBurst(button, "effect", 160).Hidden();
  const auto panel = AddPanel(scene);
  holder.ipc = panel;
  // The link back to the button. Both ends are set here, since neither the holder nor the panel
  // knows the other when it is made.
  panel->BtnInventory = holder;
  return *panel;
}

Node& QueueButtonTemplate(Node& parent) {
  const auto card = kit::ItemCard(parent, "ItemInQueue", {.side = 132, .slot = false, .amount = false}).Fill();
  kit::Background(card, "card_gold");
  Node& picture = card->image->GetNode();
  // The card is stretched to its parent, so the picture is tied to the middle and stays there, 6
  // units up, whatever size the parent has.
  kit::PinNode(picture, kit::kCenter, kit::kCenter, {0, 6});
  kit::Bob(picture, 4);
  kit::Sparkles(card, "Sparkles", 2);
  const auto queue = card.With<ItemInQueueController>();
  const auto badge = kit::Badge(card, "notification", "txtNumber");
  queue->notification = badge.root;
  queue->txtNumber = badge.label;
  queue->goHand = kit::Hand(card, "goHand").Sorted(sorting::kTopBar).Hidden();
  // Pops in: from 0.8 past full size to 1.08 at 0.12 s, then back to 1 at 0.2 s, where the clip
  // ends.
  card.With<Animator>()->AddState("Appear", Clip(0.2f).Scale(card, {{0, 0.8f}, {0.12f, 1.08f}, {0.2f, 1}}));
  return kit::Tappable(card, queue.Bind(&ItemInQueueController::OnClick));
}

}  // namespace tavora
