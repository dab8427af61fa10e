/*
 * Builds the popup of a reward ladder that is climbed by watching videos, or whose rest can be
 * bought at once. RelaxCornerTemplate creates the popup with its controller, then AddLadder and
 * AddButtons fill the body and store the nodes in the controller's fields. The number of cells is
 * read from the ladder's data while building, so it is fixed for the life of the popup. Rewards,
 * texts and progress are left blank here.
 */
#include "economy/offers/relax_corner_controller.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/shop/shop_parts.h"

namespace tavora {
namespace {

using Corner = kit::PopupWith<RelaxCornerController>;

constexpr float kLadderWidth = 920;
constexpr float kCellGap = 14;
/// The ladder shows this many whole steps, the current one in the middle.
constexpr int kShownSteps = 5;
// Five cells and the four gaps between them fill the view: (920 - 14 x 4) / 5 = 172.8 wide.
constexpr Vec2 kCellSize{(kLadderWidth - kCellGap * (kShownSteps - 1)) / kShownSteps, 290};
// Height above a cell's lower edge of the line on which both the bars and the medals are centred.
// They must share it, or the medals would leave the bar.
constexpr float kBarY = 46;

// The step is zero-based, while the node's name counts from 1. Every fifth cell has the gold card:
// steps 4, 9, 14 and so on.
Ref<RelaxRewardElement> AddCell(Node& strip, int step) {
  const auto cell = kit::Box(strip, fmt::format("Step{}", step + 1), kCellSize).With<RelaxRewardElement>();
  const auto card = kit::Box(cell, "Card", {kCellSize.x, 196}).Pin(kit::kTop);
  kit::Background(card, step % 5 == 4 ? "card_gold" : "card");
  cell->rewardIcon = kit::Icon(card, "rewardIcon", "", 120).Pin(kit::kCenter, {0, 18});
  cell->rewardAmount = kit::Label(card, "rewardAmount", kit::kOutlined.Sized(38)).Pin(kit::kBottom, {0, 22});
  cell->tickIcon = kit::Icon(card, "tickIcon", "tick", 64).Pin(kit::kTopRight, {2, 0});
  cell->indexSprites = {"pass_medal", "pass_medal_gold"};
  const auto medal = kit::Icon(cell, "indexBackground", "pass_medal", 84).CenterOn(kit::kBottom, {0, kBarY});
  cell->indexBackground = medal;
  cell->indexText = kit::Label(medal, "indexText", kit::kOutlined.Sized(36)).Fill(6);
  return cell;
}

// Fills the strip with a track, a progress bar and one cell for each pack of the ladder.
void AddLadder(const Corner& corner) {
  const int steps = static_cast<int>(RelaxCornerController::ReadLadder().packs.size());
  corner->rewardScroll = kit::ScrollStrip(corner.body, "rewardScroll", kCellGap).Size(kLadderWidth, kCellSize.y);
  Node& strip = *corner->rewardScroll->content;
  const auto bar = [&](const char* picture, float height) {
    // The bar runs from the middle of the first cell to the middle of the last, which is one cell
    // and one gap for each step but the first. Ten steps give 186.8 x 9 = 1681.2.
    const auto part =
        kit::Picture(strip, picture).Size((kCellSize.x + kCellGap) * static_cast<float>(steps - 1), height);
    // Half a cell, 86.4, brings the bar's left end under the middle of the first medal.
    kit::PinNode(part, kit::kBottomLeft, kit::kLeft, {kCellSize.x / 2, kBarY});
    return part;
  };
  // The track comes before the progress bar and both before the cells, so that the later ones lie
  // on top.
  bar("pill_dark", 36).Named("Track");
  corner->progressBar = bar("progress_fill", 30).Named("progressBar");
  // The cells are stored in ladder order, so an element's position in the list is its step.
  for (int step = 0; step < steps; ++step) corner->activeElements.push_back(AddCell(strip, step));
}

void AddButtons(const Corner& corner) {
  const auto row = kit::Row(corner.body, "Buttons", 28);
  corner->watchAdsBtn =
      kit::VideoButton(row, "watchAdsBtn", "txt_watch", corner.Bind(&RelaxCornerController::ClickWatchAd)).Width(380);
  // It has the width of the watch button, so the row keeps its size when one takes the place of
  // the other.
  const auto wait = kit::WaitButton(row, "waitBtn", "rewardCountDownText");
  corner->waitBtn = wait.button.Width(380);
  corner->rewardCountDownText = wait.price;

  const auto rest = kit::BuyButton(row, "buyRestBtn", RelaxCornerController::packName, kit::kGoldButton).Width(480);
  const auto label = kit::ButtonLabel(rest, "Label", kit::kGoldButton, 38);
  label->SetKey("txt_take_all");
  // The buy button already has its own content, so the label is moved in front of it.
  label.node.SetAsFirstSibling();
  corner->buyRestBtn = rest;
  PackController& seller = kit::AddPackController(row);
  // The controller gets its pack id before it is told to sell through the button.
  seller.packIdName = RelaxCornerController::packName;
  seller.Sell(*rest);
  rest->onPurchaseComplete.Subscribe(*corner, [&self = *corner](const Product&) { self.OnCompletePurchase(); });
}

}  // namespace

Node& RelaxCornerTemplate(Node& parent) {
  const Corner corner =
      kit::Popup<RelaxCornerController>(parent, "RelaxCorner", "txt_relax_title", kit::kWidePopupWidth);
  corner->relaxPopup = corner.body;
  corner->rewardPanelTemplate = RewardPanelTemplate;
  kit::Hero(corner.body, "offer_relax", 300);
  corner->comebackLateMessage2 = kit::Paragraph(corner.body, "txt_relax_des").Named("comebackLateMessage2");
  corner->comebackLateMessage = kit::Paragraph(corner.body, "txt_relax_done").Named("comebackLateMessage");
  corner->countDownText = kit::Countdown(corner.body, "countDownText").label;
  AddLadder(corner);
  AddButtons(corner);
  // The banners hang below the body and start hidden; the controller keeps the references.
  corner->starterPackTemplates = AddStarterBanners(corner.body);
  kit::CloseButton(corner, corner.Bind(&RelaxCornerController::OnClickClose));
  return corner;
}

}  // namespace tavora
