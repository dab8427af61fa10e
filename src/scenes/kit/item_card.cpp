#include "scenes/kit/item_card.h"

#include "engine/assets/assets.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "scenes/kit/buttons.h"

namespace tavora::kit {
namespace {

constexpr float kIconUnits = 128;
constexpr float kIconShare = 0.86f;
// The name may reach this far past each side of the card, which leaves a gap to the next card's name in a row.
constexpr float kNameReach = 10;
// Two lines of a caption.
constexpr float kNameHeight = 76;

void AddSaleTag(const Part<DisplayItem>& card, float side) {
  const auto tag = PriceButton(card, "SaleTag", "icon_Gem", "textPrice", card.Bind(&DisplayItem::OnClickBuyItem));
  tag.button.CenterOn(kBottom).Scaled(side / 330).Hidden();
  card->SaleTag = tag.button;
  card->textPrice = tag.price;
  card->rewardPanelTemplate = Assets().FindTemplate(kRewardPanelAddress);
}

}  // namespace

Part<DisplayItem> ItemCard(Node& parent, std::string name, ItemCardLook look) {
  const float side = look.side;
  const auto card = Box(parent, std::move(name), Vec2{side}).With<DisplayItem>();
  if (look.slot) card->backGround = Background(card, "slot");
  card->boxItemOff = "slot";
  card->image = Icon(card, "image", "", side * kIconShare);
  card->image->pictureScale = side * kIconShare / kIconUnits;
  if (look.amount) {
    const auto holder = Box(card, "Amount").Fill();
    card->txtText =
        Label(holder, "txtText", kOutlined.Sized(std::clamp(side * 0.26f, 28.0f, 48.0f))).Pin(kBottomRight, {0, -2});
    card->txtText->maxWidth = side;
  }
  if (look.tick)
    card->SubObject = Icon(card, "SubObject", "tick", side * 0.38f).CenterOn(kTopRight, Vec2{-side * 0.13f}).Hidden();
  if (look.info)
    card->BtnInfo = IconButton(card, "BtnInfo", "button_info", std::max(side * 0.36f, 52.0f),
                               card.Bind(&DisplayItem::OnClickInfoItem))
                        .CenterOn(kTopLeft, {side * 0.1f, -side * 0.1f});
  if (look.saleTag) AddSaleTag(card, side);
  if (look.name) {
    // A long name wraps, and a long word shrinks, rather than run into the next card's.
    card->iconNameText = Label(card, "iconNameText", kCaption)
                             .Size(side + 2 * kNameReach, kNameHeight)
                             .CenterOn(kBottom, {0, -kNameHeight / 2 - 4});
    card->iconNameText->sizing = Text::Sizing::Box;
  }
  return card;
}

}  // namespace tavora::kit
