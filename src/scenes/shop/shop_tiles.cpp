/*
 * Puts together the shop's tiles and cards: a builder makes the look from the kit, puts the
 * component that runs the offer on the root, and hands it its settings and the nodes it works on.
 * Presses go from the buttons to that component's bound methods, so no purchase or reward is
 * worked out here. Buttons of one tile lie over one another on the same strip, which is why the
 * component is given references to them. The item shop is a controller on a column, with a further
 * component on each slot.
 */
#include "scenes/shop/shop_tiles.h"

#include "economy/shop/daily_offer_element.h"
#include "economy/shop/item_freebies_controller.h"
#include "economy/shop/shop_elements.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/shop/shop_parts.h"

namespace tavora {
namespace {

// Shared by all the slots, so only the `slot` number tells their components apart.
constexpr const char* kSlotPlacement = "Ad_ShopItem";

// Adds a price button that covers the tile's button strip; a second call on the same tile lays its
// button over the first. `currency` also ends the icon's name, so "Gem" gives "icon_Gem" on green.
// Only the exact word "Coin" gives gold, and anything else falls to green.
kit::PriceButtonParts TilePrice(const kit::TileParts& tile, std::string name, const std::string& currency,
                                std::string priceName, Action onClick) {
  const kit::ButtonLook look = currency == "Coin" ? kit::kGoldButton : kit::kGreenButton;
  const auto parts = kit::PriceButton(tile.buttons, std::move(name), "icon_" + currency, std::move(priceName),
                                      std::move(onClick), look);
  kit::Covering(parts.button);
  return parts;
}

// The tile with the component on its root, so that a caller can add its own claim button to one
// and register it with the other.
struct Supply {
  kit::TileParts tile;
  kit::Part<DailyOfferElement> element;
};

// Does what the three kinds of supply share. It leaves `claimBtn` unset, so each caller has to add
// that button and assign it.
Supply SupplyTile(Node& parent, std::string name, const std::string& key, const std::string& itemId) {
  const auto tile = kit::Tile(parent, std::move(name), "name_" + itemId, "icon_" + itemId);
  const auto element = tile.root.With<DailyOfferElement>();
  element->adsName = key;
  element->itemId = itemId;
  element->rewardPanelTemplate = RewardPanelTemplate;
  // On a tag in the picture's free corner, where a long "left" in any language covers none of the box.
  element->countDownText = kit::TileTag(tile, "countDownText");
  // Has no action: it only tells the player to come back. It is added before the caller's claim
  // button and covers the same strip.
  element->disableBtn =
      kit::Covering(kit::TextButton(tile.buttons, "disableBtn", "txt_tomorrow", nullptr, kit::kGreyButton));
  kit::TileInfo(tile, element.Bind(&DailyOfferElement::OnClickInfoBtn));
  return {tile, element};
}

// Makes one slot of the item shop. What it sells is not known here, so the component gets the
// tile's picture and title to fill in by itself.
Ref<ItemFreebiesElement> AddSlot(Node& grid, int slot) {
  const auto tile = kit::Tile(grid, fmt::format("Slot{}", slot), "", "");
  const auto element = tile.root.With<ItemFreebiesElement>();
  element->slot = slot;
  element->adsName = kSlotPlacement;
  element->rewardPanelTemplate = RewardPanelTemplate;
  element->itemIcon = tile.picture;
  element->itemName = tile.title;
  element->boxLimit = kit::Sparkles(tile.recess, "boxLimit", 1.5f);
  const auto stock = kit::Row(tile.recess, "Stock", 0).Pin(kit::kBottomRight, {-8, 4});
  // The "x" is a label of its own, so the component writes only the number: a 3 reads as x3.
  kit::Label(stock, "Times", kit::kOutlined.Sized(30), "x");
  element->amountLeft = kit::Label(stock, "amountLeft", kit::kOutlined.Sized(36));
  kit::TileInfo(tile, element.Bind(&ItemFreebiesElement::OnClickInfoBtn));
  // The coin and the gem button share this action, so the press itself does not say which of them
  // was used.
  const Action buy = element.Bind(&ItemFreebiesElement::OnClickPurchaseBtn);
  const Action watch = element.Bind(&ItemFreebiesElement::ClickWatchAd);
  const auto wait = kit::WaitButton(tile.buttons, "waitBtn", "countDownText");
  element->countDownText = wait.price;
  // The component gets the buttons by position alone: coin, gem, video, wait. Keep that order. A
  // braced list is evaluated from left to right, so the first three are also added to the strip in
  // this order, after the wait button made above.
  element->purchaseBtns = {
      TilePrice(tile, "coinBtn", "Coin", "Price", buy).button, TilePrice(tile, "gemBtn", "Gem", "Price", buy).button,
      kit::Covering(kit::VideoButton(tile.buttons, "watchAdsBtn", "txt_free", watch)), kit::Covering(wait.button)};
  return element;
}

// Fills in the controller's refresh fields, so the controller must already be on the column. Two
// ways to refresh stand side by side: one for gems and one for a video.
void AddRefreshRow(const kit::Part<ItemFreebiesController>& shop) {
  const auto row = kit::Row(shop, "Refresh", 20);
  kit::Icon(row, "Icon", "icon_refresh", 72);
  kit::Caption(row, "txt_refresh")->maxWidth = 220;
  const auto gems = kit::PriceButton(row, "BtnRefresh", "icon_Gem", "Price",
                                     shop.Bind(&ItemFreebiesController::OnClickRefreshItemList));
  // The label takes the controller's own constant, so the price has a single source.
  gems.price->SetText(ItemFreebiesController::kRefreshGems);
  // A blank button, because it carries two labels in different looks: the free offer and the
  // countdown, both handed to the controller.
  const auto video = kit::Once(
      kit::BlankButton(row, "watchAdsBtn", shop.Bind(&ItemFreebiesController::ClickWatchAd), kit::kTealButton));
  shop->watchAdsBtn = video;
  shop->getFreeText = kit::ButtonLabel(video, "getFreeText", kit::kTealButton);
  shop->getFreeText->Get<Text>()->SetKey("txt_free");
  const auto cooldown = kit::ButtonLabel(video, "adsCountDownText", kit::kGreyButton, 38);
  // Both fields hold the same label, so a text written through either one replaces the other's.
  shop->adsCountDownText = cooldown;
  shop->refreshtxtLeft = cooldown;
  shop->refreshQuotaLeft = kit::QuotaPill(video, "refreshQuotaLeft");
  kit::PinNode(*shop->refreshQuotaLeft->GetNode().Parent(), kit::kTopRight, kit::kRight, {0, -4});
}

}  // namespace

void AddGemPackTile(Node& parent, const Pack& pack, const std::string& picture) {
  const auto tile = kit::Tile(parent, pack.PackID, "name_" + pack.PackID, picture);
  // Shows the first item's value only. `front()` on an empty list is undefined, so a pack without
  // items gets no amount.
  if (!pack.Items.empty()) kit::TileAmount(tile, "Amount", pack.Items.front().Value);
  Node& buy = kit::SellButton(tile.buttons, tile.root, pack.PackID);
  kit::Covering({buy, *buy.Get<Button>()});
}

// `size` only picks the names: 2 gives "CashPack2", "txt_coin_pack_2" and "pack_coins_2", which
// must exist as text and picture. The trade itself is `gems` and `coins`, and the same two numbers
// go to the controller and to the labels, so that what is shown matches what is set.
void AddCashPackTile(Node& parent, int size, int gems, int coins) {
  const auto tile = kit::Tile(parent, fmt::format("CashPack{}", size), fmt::format("txt_coin_pack_{}", size),
                              fmt::format("pack_coins_{}", size));
  const auto pack = tile.root.With<CashPackController>();
  pack->cost = gems;
  pack->reward = coins;
  pack->icon = tile.picture;
  kit::TileAmount(tile, "Amount", std::to_string(coins));
  TilePrice(tile, "BtnBuy", "Gem", "Price", pack.Bind(&CashPackController::OnBtnBuyClick)).price->SetText(gems);
}

void AddBoxTile(Node& parent, const std::string& boxId) {
  const auto tile = kit::Tile(parent, "Box" + boxId, "name_" + boxId, "icon_" + boxId);
  const auto box = tile.root.With<BoxesShopElement>();
  box->boxId = boxId;
  box->rewardPanelTemplate = RewardPanelTemplate;
  // The price label gets no text here; the component holds it and has the box's id to go by.
  box->costText = TilePrice(tile, "BtnBuy", "Coin", "costText", box.Bind(&BoxesShopElement::OnClickPurchaseBtn)).price;
}

// `placement` is both the node's name and the name of the ad, and `currency` both the item and the
// end of the icon's name.
void AddVideoOfferCard(Node& parent, const std::string& placement, const std::string& currency, int least, int limit) {
  const auto offer = kit::Box(parent, placement, {920, 170}).With<GemCoinShopElement>();
  kit::Background(offer, "card_ready");
  offer->adsName = placement;
  offer->itemId = currency;
  offer->rewardValueMin = least;
  offer->rewardValueMax = limit;
  offer->rewardPanelTemplate = RewardPanelTemplate;
  const auto icon = kit::Icon(offer, "Icon", "icon_" + currency, 112).Pin(kit::kLeft, {36, 6});
  kit::Bob(icon, 4);
  offer->rewardValueText = kit::Label(icon, "rewardValueText", kit::kOutlined).CenterOn(kit::kBottomRight, {0, 20});
  // The text runs from 190 to 920 - 330 = 590, between the icon, which ends at 148, and the
  // buttons, which start at 616.
  kit::Caption(offer, "txt_video_offer", kit::kBody.Sized(34)).Fill({190, 22, 330, 34});
  // Needs a size of its own, since the two buttons in it only stretch to their parent.
  const auto place = kit::Box(offer, "Buttons", {280, 104}).Pin(kit::kRight, {-24, 4});
  const auto video = kit::VideoOffer(place, offer.Bind(&GemCoinShopElement::ClickWatchAd));
  offer->watchAdsBtn = video.watch;
  offer->waitBtn = video.wait;
  offer->countDownText = video.countdown;
  offer->freeQuotaLeft = video.quota;
}

Node& AddFreeSupplyTile(Node& parent) {
  // Node name and supply key differ here, while the other two supplies use their key for both.
  const auto [tile, supply] =
      SupplyTile(parent, DailyOfferElement::kFreeSupplyName, supply_key::kFree, DailyOfferElement::kMissionItem);
  supply->claimBtn = kit::Covering(kit::Once(
      kit::TextButton(tile.buttons, "claimBtn", "txt_free", supply.Bind(&DailyOfferElement::OnClickFreeBtn))));
  // The badge hangs on the button strip and is added after the claim button, so it lies over it.
  return kit::Badge(tile.buttons, "pigNotification").root.Scaled(0.8f);
}

// Offers the item for a video or for gems. Both buttons cover the same strip, the gem button being
// added last, and the component holds each of them.
Node& AddVideoSupplyTile(Node& parent, const std::string& key, const std::string& itemId) {
  const auto [tile, supply] = SupplyTile(parent, key, key, itemId);
  supply->isAdsReward = true;
  supply->claimBtn = kit::Covering(
      kit::VideoButton(tile.buttons, "claimBtn", "txt_free", supply.Bind(&DailyOfferElement::ClickWatchAd)));
  const auto gems = TilePrice(tile, "gemBtn", "Gem", "Price", supply.Bind(&DailyOfferElement::OnBtnGemClick));
  gems.price->SetText(DailyOfferElement::kGemPrice);
  supply->gemBtn = gems.button;
  return tile.root;
}

void AddCoinSupplyTile(Node& parent, const std::string& itemId, int coins) {
  const auto [tile, supply] = SupplyTile(parent, supply_key::kForCoins, supply_key::kForCoins, itemId);
  const auto claim =
      TilePrice(tile, "claimBtn", "Coin", "Price", supply.Bind(&DailyOfferElement::OnClickCoinBtn, coins));
  claim.price->SetText(coins);
  supply->claimBtn = claim.button;
}

void AddItemShop(Node& column) {
  const auto shop = kit::Column(column, "ItemShop", 12).With<ItemFreebiesController>();
  // `Heading` answers its row, so the countdown lands behind the rule, at the right end.
  shop->clockTimeCountdownText = kit::Countdown(kit::Heading(shop, "txt_market"), "clockTimeCountdownText").label;
  const auto grid = kit::Grid(shop, "Slots", 3, 12);
  // `AddSlot` writes the same index into the component, so a slot's number and its place in
  // `itemElements` agree.
  for (int slot = 0; slot < item_slots::kCount; ++slot) shop->itemElements[slot] = AddSlot(grid, slot);
  AddRefreshRow(shop);
}

}  // namespace tavora
