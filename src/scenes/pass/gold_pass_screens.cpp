// The two places that sell the gold pass: its panel and its tile in the shop.
#include "economy/pass/gold_pass.h"
#include "scenes/kit/kit.h"
#include "scenes/pass/pass_parts.h"
#include "scenes/pass/pass_screens.h"
#include "scenes/store/store_parts.h"

namespace tavora {
namespace {

// Shared by the panel and the tile: a Seller has to offer OnClickBuy and be accepted by
// kit::AddPackController.
template <class Seller>
kit::Part<PurchaseButton> GoldPassButton(Node& parent, const kit::Part<Seller>& seller) {
  const auto buy = kit::BuyButton(parent, "BtnBuyGoldPass", product_id::kGoldPass);
  kit::AddPackController(seller).Sell(*buy);
  // OnClickBuy runs when the purchase completes, not at the tap. The lambda refers to the
  // controller itself, because the handle passed in may be gone by then.
  buy->onPurchaseComplete.Subscribe(*seller, [&controller = *seller](const Product&) { controller.OnClickBuy(); });
  return buy;
}

}  // namespace

Node& GoldPassPanelTemplate(Node& parent) {
  const auto popup = kit::Popup<GoldPassPanelController>(parent, "GoldPassPanel", kGoldPassNameKey);
  // Takes the Animator that the popup's root already carries; none is added here.
  popup->anim = popup.root->Get<Animator>();
  const auto stage = kit::Box(popup.body, "Stage", {640, 400});
  kit::Glow(stage, "Glow", 560);
  // The side of 0 is only a placeholder, since Fill sizes the picture to the stage.
  kit::Bob(kit::Icon(stage, "Picture", "offer_gold_pass", 0).Fill());
  kit::Sparkles(stage, "Sparkles", 6);
  AddExplanation(popup.body, "icon_107_6_1", "txt_gold_pass_rewards", 112);
  AddExplanation(popup.body, "icon_UprgadeEnergy", "txt_gold_pass_energy", 112);
  AddExplanation(popup.body, "icon_NewCustomer", "txt_gold_pass_customer", 112);
  // Seller is spelled out because the popup is a kit::PopupWith and has to be taken as a Part. The
  // tile is a Part already, so there it is deduced.
  GoldPassButton<GoldPassPanelController>(popup.body, popup).Width(440);
  kit::CloseButton(popup, popup.Bind(&GoldPassPanelController::OnClickClosePanel));
  return popup;
}

Node& GoldPassTileTemplate(Node& parent) {
  const auto tile = kit::Card(parent, "GoldPassTile", "card_gold").Height(370).With<GoldPassInShopController>();
  const auto picture = kit::Icon(tile, "Picture", "offer_gold_pass", 320).Pin(kit::kLeft, {22, 6});
  kit::Sparkles(picture, "Sparkles");
  // The left inset clears the picture, which starts at 22 and is 320 wide: it ends at 342, 8 short
  // of the column.
  const auto column = kit::Column(tile, "Offer", 8).Fill({350, 22, 30, 34});
  kit::Caption(column, kGoldPassNameKey, kit::kOutlined.Sized(52).Colored(kit::kGold));
  kit::Caption(column, "txt_gold_pass_rewards", kit::kCaption).Size(500, 76);
  tile->txtCountTime = kit::Label(column, "txtCountTime", kit::kCaption.Colored(kit::kBerry));
  GoldPassButton(column, tile).Width(340);
  return tile;
}

}  // namespace tavora
