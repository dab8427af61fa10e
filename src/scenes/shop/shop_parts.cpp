/*
 * Builds the pieces that the shop's tiles and cards are put together from, out of smaller parts of
 * the kit. Builders add nodes under the parent or tile they are given and, where a caller has more
 * to fill, bind or pin, answer handles to them. Nothing is kept between calls, so the node tree
 * holds all the state. Buttons that share a place are stretched over it by `Covering`, and lie on
 * top of one another until something outside hides the rest.
 */
#include "scenes/shop/shop_parts.h"

#include "engine/ui/layout.h"

namespace tavora::kit {
namespace {

constexpr float kTileButtonHeight = 92;
/// Beside the info button on the other corner.
constexpr float kTileTagWidth = 150;

}  // namespace

TileParts Tile(Node& parent, std::string name, const std::string& titleKey, const std::string& picture,
               const std::string& frame) {
  // The insets below depend on this fixed size. The recess keeps 296 - 2 * 24 = 248 of the width
  // and 336 - 62 - 122 = 152 of the height.
  const auto root = Box(parent, std::move(name), kTileSize);
  Background(root, frame);
  const auto title = Label(root, "Title", kBody.Sized(30)).AlongTop({22, 10}).Height(54);
  // With an empty key the title stays blank, for a caller that fills it later through the handle.
  if (!titleKey.empty()) title->SetKey(titleKey);
  // The 122 at the bottom clears the button strip, which takes 28 + 92 = 120; change the two
  // together.
  const auto recess = Box(root, "Recess").Fill({24, 62, 24, 122});
  Background(recess, "slot");
  Icon(recess, "Halo", "soft_dot", 170).Tinted(Color::Hex(0xFFF3A8, 0.9f));
  const auto image = Icon(recess, "Picture", picture, 0).Fill({12, 4});
  const auto buttons = Box(root, "Buttons").AlongBottom({22, 28}).Height(kTileButtonHeight);
  return {root, title, recess, image, buttons};
}

Part<Text> TileAmount(const TileParts& tile, std::string name, std::string text) {
  return Label(tile.recess, std::move(name), kOutlined.Sized(36), std::move(text)).Pin(kBottomRight, {-8, 4});
}

Part<Text> TileTag(const TileParts& tile, std::string name) {
  const auto tag = Row(tile.recess, "Tag", 0).Padding({14, 0, 14, 2}).Height(44).Pin(kTopRight, {4, 4});
  Background(tag, "pill_dark");
  const auto label = Label(tag, std::move(name), kCaption.Colored(kCream));
  // At its longest the tag is 150 + 28 of padding = 178 wide. It then starts at 248 + 4 - 178 = 74
  // in the recess, clear of the info button, which ends at 58.
  label->maxWidth = kTileTagWidth;
  return label;
}

void TileInfo(const TileParts& tile, Action onClick) {
  IconButton(tile.recess, "BtnInfo", "button_info", 60, std::move(onClick)).Pin(kTopLeft, {-2, 2});
}

Part<Button> Covering(const Part<Button>& button) {
  // The least size has to go first, or a button wider than its parent's place would stick out of
  // it. The button's node must carry a `LayoutGroup`, since the result is used unchecked.
  button.node.Get<LayoutGroup>()->minSize = {};
  return button.Fill().Padding({22, 2, 22, 14});
}

Part<Text> QuotaPill(Node& parent, std::string labelName) {
  const auto pill = Row(parent, "Quota", 6).Padding({12, 0, 18, 0}).Height(46);
  Background(pill, "pill_dark");
  Icon(pill, "Icon", "icon_video", 36);
  // Callers reach the pill through the label's parent to pin it, so the label must stay its direct
  // child.
  return Label(pill, std::move(labelName), kCaption.Colored(kCream));
}

PriceButtonParts WaitButton(Node& parent, std::string name, std::string labelName) {
  const auto wait = PriceButton(parent, std::move(name), "icon_clock", std::move(labelName), nullptr, kGreyButton);
  wait.icon.Size(48);
  wait.price->fontSize = 38;
  return wait;
}

VideoOfferParts VideoOffer(Node& place, Action onWatch) {
  const auto watch = Covering(VideoButton(place, "watchAdsBtn", "txt_free", std::move(onWatch)));
  const auto wait = WaitButton(place, "waitBtn", "countDownText");
  const auto quota = QuotaPill(place, "freeQuotaLeft");
  // Pins the pill itself, not the label, by the middle of its right side, so that half of its
  // height stands above the place.
  PinNode(*quota->GetNode().Parent(), kTopRight, kRight, {8, 0});
  return {watch, Covering(wait.button), wait.price, quota};
}

Part<Node> Heading(Node& parent, const std::string& key) {
  const auto row = Row(Box(parent, "Heading", {920, 64}), "Row", 16).Fill({8, 0});
  Caption(row, key, kHeading.Sized(40))->maxWidth = 480;
  // The rule takes the width that is left, which pushes whatever a caller adds to the row to the
  // far end.
  Box(row, "Rule", {0, 5}).Flex().With<Image>().Tinted(kCaramel.WithAlpha(0.5f));
  return row;
}

Part<Image> Hero(Node& parent, const std::string& picture, float height) {
  const auto hero = Picture(parent, picture).Size(height * 1.5f, height);
  Sparkles(hero, "Sparkles");
  Bob(hero, 6, 2.4f);
  return hero;
}

Part<Text> SaleRosette(Node& parent, std::string labelName, float side) {
  // Sizes all follow `side`: at 100 the centre lies 20 in from the corner on both axes, the text
  // is 25 high and its box is 66 wide.
  const auto rosette = Icon(parent, "Rosette", "tag_sale", side).CenterOn(kTopRight, Vec2{-side * 0.2f}).Rotated(-10);
  Pulse(rosette, 0.04f, 1.4f);
  return Label(rosette, std::move(labelName), kTitle.Sized(side * 0.25f)).Fill(side * 0.17f);
}

Part<Node> RewardRow(Node& parent, const RewardList& rewards, float side) {
  const auto row = Row(parent, "Rewards", side * 0.09f);
  for (const KeyValue& reward : rewards) {
    const auto slot = Slot(row, reward.Key, side);
    Icon(slot, "Icon", "icon_" + reward.Key, side * 0.76f).Pin(kCenter, {0, side * 0.07f});
    // The text never gets smaller than 30: a side of 120 would give 28.8 and so takes 30, while
    // 200 gives 48.
    Label(slot, "Amount", kOutlined.Sized(std::max(30.0f, side * 0.24f)), reward.Value).Pin(kBottom);
  }
  return row;
}

Part<PurchaseButton> SellButton(Node& parent, Node& seller, const std::string& productId, std::string name) {
  // The controller goes on `seller`, the root of the tile or card, and not on the button's own
  // node.
  const auto buy = BuyButton(parent, std::move(name), productId);
  AddPackController(seller).Sell(*buy);
  return buy;
}

PackCardParts PackCard(Node& parent, const Pack& pack, const std::string& picture, const std::string& frame) {
  const auto root = Box(parent, pack.PackID, {920, 256});
  Background(root, frame);
  const auto image = Icon(root, "Picture", picture, 216).Pin(kLeft, {20, 6});
  Sparkles(image, "Sparkles", 2);
  Caption(root, "name_" + pack.PackID, kHeading.Sized(42).Aligned(Align::Start))
      .Size(400, 64)
      .Pin(kTopLeft, {248, -20});
  // Three slots of 120 with gaps of 10.8 take 381.6 and end at 627.6, short of the side column,
  // which starts at 920 - 24 - 250 = 646.
  RewardRow(root, pack.Items, 120).Pin(kBottomLeft, {246, 42});
  const auto side = Column(root, "Side", 14).Width(250).Pin(kBottomRight, {-24, 42});
  const auto buy = SellButton(Box(side, "Place", {250, 112}), root, pack.PackID);
  // `Covering` wants a button's part, so the same node is wrapped again with its `Button`. The
  // place around it has a size of its own, because a covering button brings none.
  Covering({buy.node, *buy.node.Get<Button>()});
  return {root, image, side, buy};
}

}  // namespace tavora::kit
