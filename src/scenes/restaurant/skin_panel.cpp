/*
 * Builds the panel where the player picks a look for a piece of furniture: a sheet at the foot of
 * the canvas with a ribbon title, a row for cards, and buttons to apply and close. AddSkinPanel
 * hands the row and SkinCardTemplate to the panel component, which can fill the row from them.
 * References run from the components to their widgets, and clicks come back through the bound
 * methods. While the panel is on, FramesTheView keeps the restaurant framed for it.
 */
#include "scenes/restaurant/skin_panel.h"

#include "economy/ads/banner_clearance.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/decoration/skin_element.h"
#include "scenes/kit/kit.h"
#include "scenes/restaurant/restaurant_stage.h"

namespace tavora {
namespace {

constexpr Vec2 kCardSize{296, 350};
constexpr Vec2 kSheetSize{1032, 580};
// The sheet's lower edge ends up kSheetDrop below these heights: 185 - 125 = 60, or 320 - 125 =
// 195 over a banner.
constexpr float kSheetY = 185, kSheetYOverBanner = 320;
// From the sheet's lower edge up to the point that those two place.
constexpr float kSheetDrop = 125;

Node& SkinCardTemplate(Node& parent) {
  const auto card = kit::Box(parent, "SkinElement", kCardSize).With<SkinElement>();
  kit::Background(card, "card");
  kit::Tappable(card, card.Bind(&SkinElement::OnClick));
  // A negative margin, so the frame reaches 8 beyond the card on each side.
  const auto frame = kit::Picture(card, "card_ready").Named("focusFrame").Fill(-8);
  kit::Sparkles(frame, "Sparkles");
  card->focusFrame = frame;

  const auto slot = kit::Slot(card, "Slot", 0).Size(252, 214).Pin(kit::kTop, {0, -20});
  card->skinIcon = kit::Box(slot, "skinIcon", {240, 210});
  card->lockIcon = kit::Icon(slot, "lockIcon", "icon_lock", 68).Pin(kit::kTopRight, {10, 10});
  card->ownedMark = kit::Icon(card, "ownedMark", "tick", 72).Pin(kit::kBottom, {0, 34});
  const auto shortOfGold = kit::Row(slot, "shortOfGold").Padding({18, 0, 18, 4}).Height(48).Pin(kit::kBottom, {0, 8});
  kit::Background(shortOfGold, "pill_dark");
  card->txtShortOfGold = kit::Label(shortOfGold, "txtShortOfGold", kit::kOutlined.Sized(28));
  card->txtShortOfGold->maxWidth = 228;
  card->shortOfGold = shortOfGold.Hidden();

  const auto buy =
      kit::PriceButton(card, "btnUnlock", "icon_Coin", "txtCost", card.Bind(&SkinElement::OnBtnBuySkinClick));
  buy.button.Pin(kit::kBottom, {0, 24}).Scaled(0.76f);
  buy.price->outline = kit::kCocoa;
  card->btnUnlock = buy.button.node.Get<Image>();
  card->txtCost = buy.price;
  card->skinMats = {kit::kGreyButton.picture, kit::kGreenButton.picture};
  return card;
}

// The panel is a state of the canvas, on while it shows.
class FramesTheView : public Component {
  // The two calls are tied to the panel's being on, so the framing ends however the panel is left.
  void OnEnable() override { FrameForSkinPanel(true); }
  void OnDisable() override { FrameForSkinPanel(false); }
};

}  // namespace

void AddSkinPanel(Node& canvas) {
  const auto panel = kit::Box(canvas, DecorationSkinPanel::kStateName).Fill().With<DecorationSkinPanel>();
  panel.With<FramesTheView>();
  const auto region =
      kit::Box(panel, "bottomRegions").Pin(kit::kBottom).With<BannerClearance>(kSheetY, kSheetYOverBanner);
  const auto sheet = kit::Box(region, "Sheet", kSheetSize).Pin(kit::kBottom, {0, -kSheetDrop});
  // Touches between the cards stop at the sheet and do not reach the restaurant behind it.
  kit::Background(sheet, "panel").raycastTarget = true;
  Animator& animator = sheet->Add<Animator>();
  animator.realTime = true;
  // Rises from 800 below its resting place, overshoots it by 24 at 0.28 s and settles at 0.4 s.
  animator.AddState("Appear", Clip(0.4f).MoveY(sheet, {{0, -800}, {0.28f, 24}, {0.4f, 0}}));

  const Ref<Text> title = kit::Ribbon(sheet, "txt_decorate", {680, 150});
  // The kit answers the text, so the ribbon itself is reached as its parent.
  Node& ribbon = *title->GetNode().Parent();
  kit::PinNode(ribbon, kit::kTop, kit::kCenter, {0, -6});
  panel->onInit.Subscribe(*title, [title](int id) { title->SetKey(fmt::format("txt_furniture_{}", id)); });

  panel->content = kit::Row(sheet, "content", 20).Pin(kit::kTop, {0, -96});
  panel->skinElementTemplate = SkinCardTemplate;
  panel->applyBtn = kit::TextButton(sheet, "applyBtn", "txt_apply", panel.Bind(&DecorationSkinPanel::OnClickApplyBtn))
                        .Width(420)
                        .Pin(kit::kBottom, {0, -4});
  kit::IconButton(sheet, "BtnClose", "button_close", 108, panel.Bind(&DecorationSkinPanel::OnClickCloseBtn))
      .CenterOn(kit::kTopRight, {-56, -26});
}

}  // namespace tavora
