// One level of the pass: the free reward, the level's medal on the track, and the paid rewards.
#include "economy/pass/event_pass_panel_controller.h"
#include "economy/pass/item_event_pass_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/pass/pass_screens.h"

namespace tavora {
namespace {

using Row = kit::Part<ItemEventPassController>;

// Taken from the controller, so the row's look and the panel's code cannot disagree on the height.
constexpr float kRowHeight = EventPassPanelController::kRowHeight;
constexpr float kCardHeight = 232;
// The middle of the gap between the sides: the free one ends at 270 and the paid one starts at 920
// - 510 = 410. The medal of 104 leaves 18 clear on either side.
constexpr float kTrackX = 340;
constexpr float kMedalSide = 104;

// The card's own amount is turned off because CountLabel adds one, which the row's controller
// holds directly.
kit::Part<DisplayItem> RewardCard(Node& parent, std::string name, float side) {
  const auto card = kit::ItemCard(parent, std::move(name), {.side = side, .amount = false, .info = true});
  card->itemToWhere = ItemToWhere::eventpass;
  return card;
}

kit::Part<Text> CountLabel(Node& card, std::string name) {
  return kit::Label(card, std::move(name), kit::kOutlined).Pin(kit::kBottomRight, {4, 2});
}

kit::Part<Node> Side(const Row& row, std::string name, const std::string& picture, float width, Vec2 edge) {
  const auto side = kit::Box(row, std::move(name), {width, kCardHeight}).Pin(edge);
  kit::Background(side, picture);
  return side;
}

// Scale and pulse are on the wrapper, while the button inside is what starts hidden, so showing or
// hiding it leaves the animation alone.
kit::Part<Button> ClaimButton(Node& side, std::string name, Action onClick) {
  const auto place = kit::Box(side, "ClaimPlace").CenterOn(kit::kBottom, {0, 14}).Scaled(0.68f);
  kit::Pulse(place, 0.03f);
  return kit::Once(kit::TextButton(place, std::move(name), "txt_claim", std::move(onClick))).Width(320).Hidden();
}

kit::Part<Image> Tick(Node& side, std::string name) {
  return kit::Icon(side, std::move(name), "tick", 88).CenterOn(kit::kTopRight, {-42, -36}).Hidden();
}

void AddFreeSide(const Row& row) {
  const auto side = Side(row, "goItemFree", "card", 270, kit::kLeft);
  const auto card = RewardCard(side, "imgFreeItem", 150).Pin(kit::kCenter, {0, 14});
  row->goItemFree = side;
  row->imgFreeItem = card;
  row->txtFreeItem = CountLabel(card, "txtFreeItem");
  // The picture and its background are listed together, so that the controller can treat the whole
  // card in one pass.
  row->itemFreeImgs = {card->image, card->backGround};
  row->tickFree = Tick(side, "tickFree");
  row->btnClaimFreeReward =
      ClaimButton(side, "btnClaimFreeReward", row.Bind(&ItemEventPassController::BTN_Claim_Free_Reward));
}

void AddPaidSide(const Row& row) {
  const auto side = Side(row, "goItemVip", "card_gold", 510, kit::kRight);
  const auto cards = kit::Row(side, "Cards", 14).Pin(kit::kCenter, {0, 14});
  // The count comes from the controller, whose per-card fields are filled here by index; the first
  // card is slightly larger than the rest.
  for (size_t i = 0; i < ItemEventPassController::kPaidCards; ++i) {
    const auto card = RewardCard(cards, fmt::format("imgVipItem{}", i), i == 0 ? 150 : 140);
    row->imgVipItem[i] = card;
    row->bgImgVipitem[i] = card;
    row->txtVipItem[i] = CountLabel(card, "txtVipItem");
    // Each card adds two images, picture first, so the second card's are the third and fourth that
    // this loop adds.
    row->itemVipImgs.insert(row->itemVipImgs.end(), {card->image, card->backGround});
  }
  row->goItemVip = side;
  // The lock and the tick share the top right corner. The lock starts visible and the tick hidden,
  // so a fresh row looks locked.
  row->goLockedVip = kit::Icon(side, "goLockedVip", "icon_lock", 80).CenterOn(kit::kTopRight, {-36, -28});
  row->tickVip = Tick(side, "tickVip");
  row->btnClaimVipReward =
      ClaimButton(side, "btnClaimVipReward", row.Bind(&ItemEventPassController::BTN_Claim_Vip_Reward));
}

// The track comes down from the medal of the row above.
void AddLevel(const Row& row) {
  const auto level = kit::Box(row, "goLevel", Vec2{kMedalSide}).CenterOn(kit::kLeft, {kTrackX, 0});
  // The gap between two medals is kRowHeight - kMedalSide; the extra 14 makes the track overlap
  // each of them by 7, so no seam shows.
  const Vec2 trackSize{36, kRowHeight - kMedalSide + 14};
  const auto track = kit::Icon(level, "Track", "pass_track", 0).Size(trackSize.x, trackSize.y);
  // Raised by half a row, the track's centre lies midway between this medal and the one above.
  track.CenterOn(kit::kCenter, {0, kRowHeight / 2})->mode = Image::Mode::Stretch;
  row->imgFill = kit::Icon(track, "imgFill", "pass_track_fill", 0).Fill();
  row->imgFill->mode = Image::Mode::Stretch;
  row->imgFill->fill = Image::Fill::FromTop;
  // Starts empty and fills downwards, towards this row's medal.
  row->imgFill->fillAmount = 0;
  kit::Icon(level, "Medal", "pass_medal", kMedalSide);
  // The gold medal has the same size and place as the plain one and is added after it, so it
  // covers it whenever shown. The number comes last to stay readable on both.
  row->reachedLook = kit::Icon(level, "reachedLook", "pass_medal_gold", kMedalSide);
  row->txtLevel = kit::Label(level, "txtLevel", kit::kOutlined.Sized(44)).Fill({10, 4, 10, 10});
  row->goLevel = level;
}

}  // namespace

Node& PassRowTemplate(Node& parent) {
  const auto row = kit::Box(parent, "PassRow", {920, kRowHeight}).With<ItemEventPassController>();
  AddLevel(row);
  AddFreeSide(row);
  AddPaidSide(row);
  return row;
}

}  // namespace tavora
