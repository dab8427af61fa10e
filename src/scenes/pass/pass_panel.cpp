// The pass's panel: the host's banner over the list of levels, and the two layers that open on top.
#include "economy/pass/event_pass_panel_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/pass/pass_parts.h"
#include "scenes/pass/pass_screens.h"
#include "scenes/shell/reward_popup.h"

namespace tavora {
namespace {

using Panel = kit::PopupWith<EventPassPanelController>;

// The panel takes the screen's height, from under the top bar down.
constexpr float kPanelTop = 236, kPanelBottom = 30;
// The list starts where the banner ends, 112 + 330 + 4 = 446 from the top, so a new banner height
// moves the list too.
constexpr float kBannerTop = 112, kBannerHeight = 330;
constexpr float kListTop = kBannerTop + kBannerHeight + 4;
// Keep this a multiple of three: the reward layer builds whole rows, so 7 would give 9 cells.
constexpr int kRewardCells = 6;

void AddHost(const Panel& panel, Node& banner) {
  // Stands 24 above the banner's bottom and is 340 high, so its top is at 364, and the host can
  // rise 34 above the 330 of the banner.
  const auto window = kit::Box(banner, "HostWindow", {340, kBannerHeight + 10}).Pin(kit::kBottomLeft, {8, 24});
  // The figure is pushed 96 below the window's lower edge; without clipping, that part would hang
  // out over the banner.
  window.node.clipsChildren = true;
  kit::Sparkles(window, "Sparkles");
  panel->skeNPC = kit::Person(window, "skeNPC", "host").Pin(kit::kBottom, {0, -96}).Scaled(0.72f);
}

// Builds both looks of the offer, the button to activate the pass and the line saying it is
// active. Neither is hidden here: the panel gets both and has to choose.
void AddGoldPassOffer(const Panel& panel, Node& column) {
  const auto button =
      kit::TextButton(column, "btnOpenGoldPassPanel", "txt_pass_activate",
                      panel.Bind(&EventPassPanelController::BTN_Click_OpenGoldPackPanel), kit::kGoldButton);
  // The button already has its label, so the icon is moved to the front of the children to come
  // before it.
  kit::Icon(button.Width(520), "Icon", "icon_pass", 72).node.SetAsFirstSibling();
  panel->btnOpenGoldPassPanel = button;

  const auto owned = kit::Row(column, "goldPassOwned", 12).Height(112);
  kit::Icon(owned, "Icon", "icon_pass", 88);
  kit::Caption(owned, "txt_pass_active", kit::kOutlined.Colored(kit::kGold))->maxWidth = 420;
  kit::Sparkles(owned, "Sparkles");
  panel->goldPassOwned = owned;
}

void AddBanner(const Panel& panel) {
  const auto banner = kit::Box(panel.body, "Banner", {928, kBannerHeight}).Pin(kit::kTop, {0, -kBannerTop});
  kit::Background(banner, "card_plum");
  AddHost(panel, banner);
  // Right edge 28 in and 560 wide, the column leaves the left 340 of the 928 banner to the host.
  const auto column = kit::Column(banner, "Season", 22).Width(560).Pin(kit::kRight, {-28, 6});
  panel->txtCountdown = kit::Countdown(column, "txtCountdown").label;
  // With icons of 56 * 1.6 = 89.6 overhanging by half at each end, the bar takes 529.6 and still
  // fits the column's 560.
  const auto tickets = TicketBar(column, {440, 56});
  panel->imgProgressDecor = tickets.progress.fill;
  panel->txtProgressDecor = tickets.progress.label.Named("txtProgressDecor");
  panel->txtLevelDecor = tickets.level.Named("txtLevelDecor");
  AddGoldPassOffer(panel, column);
  kit::IconButton(banner, "BtnPassInfo", "button_info", 76,
                  panel.Bind(&EventPassPanelController::BTN_Click_OpenInfoLayer))
      .CenterOn(kit::kTopRight, {-56, -52});
}

void AddList(const Panel& panel) {
  const auto list = kit::ScrollList(panel.body, "Levels", 0).Fill({44, kListTop, 44, 66});
  panel->tfContent = list->content;
  panel->tfContent->Get<LayoutGroup>()->padding.bottom = 24;
  panel->pfEventPassItem = PassRowTemplate;
  // The titles are the first child of the content, so they scroll with the rows, which have to be
  // added after them. The widths 920, 270 and 510 repeat those of a pass row and its two sides;
  // change them together or the titles no longer stand over their columns.
  const auto titles = kit::Box(*list->content, "Titles", {920, 84});
  kit::Caption(titles, "txt_free", kit::kHeading).Width(270).Pin(kit::kLeft, {0, -10});
  kit::Caption(titles, kGoldPassNameKey, kit::kOutlined.Sized(48).Colored(kit::kGold))
      .Width(510)
      .Pin(kit::kRight, {0, -10});
}

// The root is what the panel switches on and off; the content is the column that the caller fills.
struct Layer {
  Node& root;
  Node& content;
};

// A tap anywhere closes it.
Layer AddLayer(const Panel& panel, std::string name, const std::string& titleKey, Action close) {
  // Hung on the root, not the body, so the shade is not confined to the panel's own area.
  const auto root = kit::Shade(panel.root, std::move(name)).Hidden();
  root.With<Button>()->onClick.Subscribe(*panel, std::move(close));
  const auto content = kit::Column(root, "Content", 26).Width(kit::kPopupWidth).CenterOn(kit::kCenter);
  kit::Ribbon(content, titleKey);
  return {root, content};
}

// One close action serves both the shade and the button, so either way out does the same.
void AddInfoLayer(const Panel& panel) {
  const Action close = panel.Bind(&EventPassPanelController::BTN_Click_CloseInfoLayer);
  const Layer layer = AddLayer(panel, "infoLayer", "txt_pass_how", close);
  const std::pair<const char*, const char*> steps[] = {{"icon_Ticket", "txt_pass_info_orders"},
                                                       {"icon_107_6_1", "txt_pass_info_levels"},
                                                       {"icon_pass", "txt_pass_info_gold"}};
  for (const auto& [picture, key] : steps) AddExplanation(layer.content, picture, key, 190);
  kit::TextButton(layer.content, "BtnCloseInfo", "txt_ok", close).Width(400);
  panel->infoLayer = layer.root;
}

// Cells are appended to imgItemReward and txtCountItemReward in the same order, left to right and
// then down, so one index finds a picture and its count: index 4 is the middle cell of the second
// row.
void AddRewardLayer(const Panel& panel) {
  const Action close = panel.Bind(&EventPassPanelController::OnCloseRewardLayer);
  const Layer layer = AddLayer(panel, "goRewardLayer", "txt_rewards_title", close);
  for (int i = 0; i < kRewardCells; i += 3) {
    const auto row = kit::Row(layer.content, "Rewards", 50);
    for (int column = 0; column < 3; ++column) {
      const auto cell = kit::ItemCard(row, "Reward", {.side = 230, .slot = false});
      // Made after the card's own parts, so it has to be moved to the front of the children to lie
      // behind them.
      kit::Glow(cell, "Glow", 380).node.SetAsFirstSibling();
      kit::Bob(cell->image->GetNode(), 5);
      panel->imgItemReward.push_back(cell);
      panel->txtCountItemReward.push_back(cell->txtText);
    }
  }
  kit::TextButton(layer.content, "BtnCloseReward", "txt_collect", close).Width(400);
  kit::Confetti(layer.root, "Confetti");
  panel->goRewardLayer = layer.root;
  panel->itemPropTemplate = ItemPropTemplate;
}

}  // namespace

Node& EventPassPanelTemplate(Node& parent) {
  constexpr float kHalfWidth = kit::kWidePopupWidth / 2;
  const auto panel =
      kit::Popup<EventPassPanelController>(parent, "EventPassPanel", "name_event_pass", kit::kWidePopupWidth);
  // The anchors run from bottom to top along the middle line, which has no width; the negative
  // side insets widen it by half the popup's width each way.
  kit::StretchNode(panel.body, kit::kBottom, kit::kTop, {-kHalfWidth, kPanelTop, -kHalfWidth, kPanelBottom});
  // The order decides what covers what: the banner lies over the list, and the two layers come
  // last, above the close button as well.
  AddList(panel);
  AddBanner(panel);
  kit::CloseButton(panel, panel.Bind(&EventPassPanelController::OnClickClose));
  AddInfoLayer(panel);
  AddRewardLayer(panel);
  panel->goldPassPackTemplates = GoldPassPanelTemplate;
  return panel;
}

}  // namespace tavora
