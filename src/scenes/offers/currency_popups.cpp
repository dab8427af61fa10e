/*
 * Builds the popups that offer energy, an exchange of gems for coins, and an hourglass pack. Each
 * template makes the frame together with its controller, fills the body from top to bottom in the
 * order of the calls, hands the controller the nodes it works with, and answers the popup's root.
 * Buttons reach the controller through bound actions, so the layout here holds no rules of the
 * offers themselves.
 */
#include "economy/offers/buy_energy_controller.h"
#include "economy/offers/cash_exchange_controller.h"
#include "economy/offers/hourglass_canvas.h"
#include "economy/shop/shop_panel_controller.h"
#include "foundation/ui/tutorial_start.h"
#include "scenes/offers/offer_screens.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/shop/shop_tiles.h"

namespace tavora {
namespace {

/// A card with an amount of energy; answers the place of its buttons.
kit::Part<Node> EnergyCard(Node& row, const std::string& picture, int amount, const std::string& frame) {
  const auto card = kit::Card(row, "EnergyCard", frame).Width(390);
  kit::Icon(card, "Picture", picture, 200);
  kit::Label(card, "Amount", kit::kOutlined.Sized(60), fmt::format("+{}", amount));
  // A fixed size keeps the card the same whichever button is put in this place.
  return kit::Box(card, "Buttons", {330, 116});
}

Ref<Text> ExchangeSide(Node& row, std::string labelName, const std::string& picture) {
  const auto card = kit::Card(row, "Side").Width(300);
  kit::Icon(card, "Icon", picture, 120);
  return kit::Label(card, std::move(labelName), kit::kHeading.Sized(56));
}

}  // namespace

Node& BuyEnergyTemplate(Node& parent) {
  using Controller = BuyEnergyController;
  const auto popup = kit::Popup<Controller>(parent, "BuyEnergyPanel", "txt_energy_title");
  // Handed over by name and not called, so no reward popup is built along with this one.
  popup->rewardPanelTemplate = RewardPanelTemplate;
  popup->FirstBuyEnergyTutorialTemplate = TutorialTemplate("FirstBuyEnergy");
  kit::Hero(popup.body, "offer_energy", 300);
  kit::Paragraph(popup.body, "txt_energy_des");
  const auto row = kit::Row(popup.body, "Offers", 24);

  // The amounts on both cards come from the controller's constants, so a change there shows here
  // as well; a constant of 20 would read "+20".
  const auto video = EnergyCard(row, "icon_202_4_3", Controller::kEnergyForVideo, "card");
  const auto offer = kit::VideoOffer(video, popup.Bind(&Controller::ClickWatchAd));
  popup->watchAdsBtn = offer.watch;
  popup->waitBtn = offer.wait;
  popup->countDownText = offer.countdown;
  popup->freeQuotaLeft = offer.quota;

  const auto gems = kit::PriceButton(EnergyCard(row, "icon_202_4_5", Controller::kEnergyForGems, "card_gold"), "BtnGem",
                                     "icon_Gem", "txtGem", popup.Bind(&Controller::OnBtngemClick));
  kit::Covering(gems.button);
  popup->txtGem = gems.price;
  kit::CloseButton(popup, popup.Bind(&Controller::OnHide));
  return popup;
}

Node& CashExchangeTemplate(Node& parent) {
  using Controller = CashExchangeController;
  const auto popup = kit::Popup<Controller>(parent, "CashExchangePanel", "txt_exchange");
  kit::Hero(popup.body, "pack_coins_3", 300);
  kit::Paragraph(popup.body, "txt_exchange_des");
  const auto row = kit::Row(popup.body, "Rate", 30);
  popup->txtGem = ExchangeSide(row, "txtGem", "icon_Gem");
  kit::Label(row, "Equals", kit::kHeading.Sized(90), "=");
  popup->txtCash = ExchangeSide(row, "txtCash", "icon_Coin");
  popup->Slider = kit::SliderBar(popup.body, "Slider", 680);
  // The slider must be assigned before this, as the subscription goes through the controller's
  // reference. The bound pointer is a plain one, without the check that Bind makes, so the
  // subscription must not outlive the controller.
  popup->Slider->onValueChanged.Subscribe(*popup, std::bind_front(&Controller::OnValueChange, &*popup));
  // The guard turns a quick double tap into one exchange.
  popup->BtnConvert =
      kit::Once(kit::TextButton(popup.body, "BtnConvert", "txt_exchange", popup.Bind(&Controller::OnBtnExchangeClick)));
  // It has the same text as the button above but no action, so it needs no guard.
  popup->BtnConvertGray = kit::TextButton(popup.body, "BtnConvertGray", "txt_exchange", nullptr, kit::kGreyButton);
  kit::CloseButton(popup, popup.Bind(&Controller::OnHide));
  return popup;
}

Node& HourglassOfferTemplate(Node& parent) {
  const auto popup = kit::Popup<HourglassCanvas>(parent, "HourglassCanvas", "txt_hourglass_title");
  // One action serves both the shop button and the close button. It checks its target on each call
  // and does nothing once the controller is gone.
  const Action hide = popup.Bind(&HourglassCanvas::OnHide);
  kit::Hero(popup.body, "offer_hourglass", 320);
  kit::Paragraph(popup.body, "txt_hourglass_des");
  const auto row = kit::Row(popup.body, "Offers", 48);
  AddBoxTile(row, "207_7_1");
  const auto more = kit::Tile(row, "More", "txt_market", "icon_shop");
  // The action is captured by value, since the local one ends with this function. The popup is
  // told to hide before the shop is opened.
  kit::Covering(kit::TextButton(more.buttons, "BtnShop", "txt_shop", [hide] {
    hide();
    OpenShop(shop_tab::kItems);
  }));
  kit::CloseButton(popup, hide);
  return popup;
}

}  // namespace tavora
