/*
 * Builds the node trees of the pack offers: the starter popup, the two starter banners, the daily
 * pack boxes and their panel, and the two remove-ads popups. Pack ids are looked up in the
 * catalogue through PackNamed, drawn as cards by the kit, and tied to controller components that
 * receive the nodes as fields. Banners and daily boxes are built hidden, so showing them is up to
 * the code that holds the returned references. The panel templates take a parent and answer the
 * finished popup.
 */
#include "economy/offers/daily_offer_icon.h"
#include "economy/offers/remove_ads.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/offers/starter_pack_icon.h"
#include "economy/store/pack_count_down.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/shop/shop_parts.h"

namespace tavora {
namespace {

// DailyPackPool counts sizes from 1 up to this number, so AddDailyPacks makes 3 x 6 = 18 boxes.
constexpr int kPoolSize = 6;
// Indexed by the zero-based pool, so it needs one entry for each pool that AddDailyPacks walks
// through.
constexpr const char* kPoolPictures[] = {"icon_202_4_5", "pack_coins_2", "pack_daily"};

/// A pack that the catalogue lacks shows empty, and the store refuses it.
Pack PackNamed(const Packs& catalogue, const std::string& packId) {
  return catalogue.GetPackById(packId).value_or(Pack{.PackID = packId});
}

// The component sits on the pill's root and gets that root and the label as its fields. The root
// is returned so that a caller can move the pill among its siblings.
kit::Part<Node> AddPackCountdown(Node& parent, const std::string& packId, bool repeats) {
  const auto pill = kit::Countdown(parent, "coundownText");
  const auto countdown = pill.root.With<PackCountDown>();
  countdown->packId = packId;
  countdown->shouldResetPackCountdown = repeats;
  countdown->coundownText = pill.label;
  countdown->countDownRoot = pill.root;
  return pill.root;
}

// The card's top is pinned 8 below the body's bottom edge, so the banner lies outside the popup's
// frame. The repeat flag chooses the picture and is also passed to the countdown.
Node& AddStarterBanner(Node& body, const Pack& pack, bool repeats) {
  const auto card = kit::PackCard(body, pack, repeats ? "pack_bundle_2" : "pack_bundle_1", "card_gold");
  kit::PinNode(card.root, kit::kBottom, kit::kTop, {0, -8});
  card.root->graphic->raycastTarget = true;
  card.root->Get<PackController>()->packIdName = pack.PackID;
  // The pill is added after PackCard has filled the side, and then moved in front of what is
  // already there.
  AddPackCountdown(card.side, pack.PackID, repeats).node.SetAsFirstSibling();
  const auto animator = card.root.With<Animator>();
  animator->realTime = true;
  // The card rises from 160 below its place, passes it by 10 at 0.4 s and settles at 0.5 s, while
  // it fades in between 0.15 s and 0.3 s.
  animator->AddState(
      "Appear",
      Clip(0.5f).MoveY(card.root, {{0.15f, -160}, {0.4f, 10}, {0.5f, 0}}).Alpha(card.root, {{0.15f, 0}, {0.3f, 1}}));
  animator->AddState("Disappear", Clip(0.2f).Alpha(card.root, {{0, 1}, {0.2f, 0}}));
  // A purchase starts closing the banner. The subscriber is the animator on the banner itself, so
  // it and the node captured by reference belong together.
  card.buy->onPurchaseComplete.Subscribe(*animator,
                                         [&banner = card.root.node](const Product&) { BeginClosing(banner); });
  return card.root.Hidden();
}

// The look follows the end of the id: "daily1_2_sale" gets the card_ready picture and a rosette,
// "daily1_1" the plain card. The index is that of the pool, so the boxes of one pool share it.
Ref<BoxElement> AddDailyBox(StarterPackController& block, const Pack& pack, const std::string& picture, int index) {
  const bool onSale = pack.PackID.ends_with("sale");
  const auto card = kit::PackCard(block.GetNode(), pack, picture, onSale ? "card_ready" : "card");
  if (onSale) {
    const auto sale = kit::SaleRosette(card.root, "Sale", 104);
    sale->SetKey("txt_sale");
    // SaleRosette answers the part that takes the text key, so it is the parent, the whole
    // rosette, that is pinned to the corner.
    kit::PinNode(*sale.node.Parent(), kit::kTopRight, kit::kCenter, {-62, -52});
  }
  const auto box = card.root.Hidden().With<BoxElement>();
  box->Index = index;
  box->button = card.buy.node.Get<Button>();
  box->SetupContext(block.Context);
  box->animator = card.root.With<Animator>();
  box->animator->AddState("Idle");
  // The size follows the animator's "scroll" value, not the clip's time, which the callback
  // ignores. At 0.5 the scale is 1; at 0 or 1 it is 1 - 0.3 x 0.5 = 0.85.
  box->animator->AddState("scroll", Clip(1).Drive(card.root, [&animator = *box->animator](Node& node, float) {
    node.pose.scale = Vec2{1 - 0.3f * std::abs(animator.GetFloat("scroll") - 0.5f)};
  }));
  return box;
}

}  // namespace

// The index is zero-based and must be valid for both the offer's ids and the sale values. Only the
// pack at index 0 has a countdown that does not repeat.
Node& StarterPackPopup(Node& parent, int index) {
  const Pack pack = PackNamed(IAPPackHelper::GetPacks(), kStarterOffer.packIds.at(index));
  const auto popup = kit::PanelPopupFrame(parent, "StarterPackPanel", "name_" + pack.PackID, kit::kPopupWidth);
  kit::SaleRosette(kit::Hero(popup.body, "offer_starter", 420), "saleText", 190)
      ->SetKey("txt_percent_off", {std::to_string(StarterPackIcon::saleValues.at(index))});
  kit::Paragraph(popup.body, "txt_starter_des");
  kit::RewardRow(popup.body, pack.Items, 210);
  AddPackCountdown(popup.body, pack.PackID, index > 0);
  const auto buy = kit::SellButton(popup.body, popup.root, pack.PackID).Size(420, 136);
  // SellButton was given the popup's root, and the PackController is read from that root here, so
  // the button has to be made first.
  const kit::Part<PackController> seller{popup.root, *popup.root->Get<PackController>()};
  seller->CloseAfter(*buy);
  kit::CloseButton(popup, seller.Bind(&PackController::OnClickClose));
  return popup.root;
}

// The catalogue is read once for both. Braced elements are evaluated from left to right, so the
// banner of the first pack is also the earlier child of the body.
std::array<Ref<Node>, 2> AddStarterBanners(Node& body) {
  const Packs catalogue = IAPPackHelper::GetPacks();
  return {AddStarterBanner(body, PackNamed(catalogue, kNewStarterOffer.packIds[0]), false),
          AddStarterBanner(body, PackNamed(catalogue, kNewStarterOffer.packIds[1]), true)};
}

// Even sizes of pools 1 and 2 carry the sale suffix: pool 1 gives daily1_1, daily1_2_sale,
// daily1_3 and so on, pool 3 plain daily3_1 to daily3_6. AddDailyBox relies on that suffix.
std::vector<std::string> DailyPackPool(int pool) {
  std::vector<std::string> ids;
  for (int size = 1; size <= kPoolSize; ++size)
    ids.push_back(ProductId(fmt::format("daily{}_{}{}", pool, size, pool < 3 && size % 2 == 0 ? "_sale" : "")));
  return ids;
}

// The pool number is zero-based for the picture and the box index but one-based in the ids. The
// third pass has pool 2, ids that start with daily3_ and the picture pack_daily. The countdown
// label is left for the caller to set.
StarterPackController& AddDailyPacks(Node& column, const Packs& catalogue) {
  const auto block = kit::Column(column, "DailyPacks", 12).With<StarterPackController>();
  int pool = 0;
  for (auto* boxes : {&block->pool1, &block->pool2, &block->pool3}) {
    for (const std::string& packId : DailyPackPool(pool + 1))
      boxes->push_back(AddDailyBox(*block, PackNamed(catalogue, packId), kPoolPictures[pool], pool));
    ++pool;
  }
  return *block;
}

Node& DailyPackPanelTemplate(Node& parent) {
  using Controller = DailyPackPanelController;
  const auto popup = kit::Popup<Controller>(parent, "DailyPackPanel", "txt_daily_packs", kit::kWidePopupWidth);
  const auto countdown = kit::Countdown(popup.body, "countdownText");
  AddDailyPacks(popup.body, IAPPackHelper::GetPacks()).countdownText = countdown.label;
  kit::TextButton(popup.body, "BtnShop", "txt_shop", popup.Bind(&Controller::OnBtnShopClick), kit::kGoldButton);
  kit::CloseButton(popup, popup.Bind(&Controller::OnBtnCloseClick));
  return popup;
}

Node& RemoveAdsPanelTemplate(Node& parent) {
  const auto popup = kit::Popup<RemoveAdsPanel>(parent, "RemoveAdsPanel", "txt_no_ads", kit::kWidePopupWidth);
  kit::Hero(popup.body, "offer_remove_ads", 320);
  kit::Paragraph(popup.body, "txt_remove_ads_des");

  const auto spell = kit::Box(popup.body, "Spell", {920, 190});
  kit::Background(spell, "card");
  kit::Icon(spell, "Icon", "icon_clock", 120).Pin(kit::kLeft, {66, 6});
  kit::Caption(spell, "txt_remove_ads_video", kit::kBody.Aligned(Align::Start)).Fill({248, 22, 290, 34});
  const auto place = kit::Box(spell, "Buttons", {250, 112}).Pin(kit::kRight, {-24, 4});
  popup->watchAdsBtn =
      kit::Covering(kit::VideoButton(place, "watchAdsBtn", "txt_free", popup.Bind(&RemoveAdsPanel::OnClickWatchAds)));
  // It covers the same place as watchAdsBtn but has no action and takes no taps. The panel gets
  // both, so that one can stand in for the other.
  const auto disabled = kit::Covering(kit::VideoButton(place, "watchAdsDisableBtn", "txt_free", nullptr));
  disabled->SetInteractable(false);
  popup->watchAdsDisableBtn = disabled;
  const auto spellLeft = kit::Row(popup.body, "goSpellLeft", 12);
  kit::Caption(spellLeft, "txt_ad_free_left");
  popup->txtSpellLeft = kit::Countdown(spellLeft, "txtSpellLeft").label;
  popup->goSpellLeft = spellLeft;

  const Action close = popup.Bind(&RemoveAdsPanel::OnClickClose);
  const Pack pack = PackNamed(IAPPackHelper::GetPacks(), product_id::kRemoveAds);
  const auto forGood = kit::PackCard(popup.body, pack, "icon_RemoveAds", "card_gold");
  forGood.root->Get<PackController>()->packIdName = pack.PackID;
  // Buying the pack closes the panel through the same action as the close button.
  forGood.buy->onPurchaseComplete.Subscribe(*popup, [close](const Product&) { close(); });
  kit::CloseButton(popup, close);
  return popup;
}

Node& RemoveAdsPopupTemplate(Node& parent) {
  const auto popup = kit::Popup<RemoveAdsPopup>(parent, "RemoveAdsPopup", "txt_no_ads");
  // The panel is handed over as a function, so it is not built along with this popup.
  popup->removeAdsPanelTemplate = RemoveAdsPanelTemplate;
  kit::Hero(popup.body, "offer_remove_ads", 400);
  kit::Paragraph(popup.body, "txt_remove_ads_des");
  kit::TextButton(popup.body, "BtnContinue", "txt_continue", popup.Bind(&RemoveAdsPopup::OnClickContinue));
  kit::CloseButton(popup, popup.Bind(&RemoveAdsPopup::OnClickClose));
  return popup;
}

}  // namespace tavora
