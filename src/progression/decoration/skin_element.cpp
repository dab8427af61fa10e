/*
 * Draws one skin's card in the skin panel and handles previewing and buying that skin. Spawn fills
 * in the ids and the shared decoration state, which Start and the methods after it rely on. A
 * click only sends a message; the cards listen for that same message to move the focus frame, so
 * none needs to know the others. Data changes come back through Handle and redraw just the buy
 * button.
 */
#include "progression/decoration/skin_element.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

void OpenCoinShop() {
  if (auto* topBar = FindInScenes<TopBarController>()) topBar->OnClickOpenShop("CoinShop");
}

void OfferGold() {
  const Ref menu = FindInScenes<MainMenuState>(true);
  // The shop opens at once when the menu answers false; otherwise that is left to the callback,
  // which asks again whether the pack is active.
  const bool offered = menu->ShowStarterPackAfterInterAds([menu] {
    if (menu && menu->IsStarterPackActive()) OpenCoinShop();
  });
  if (!offered) OpenCoinShop();
}

}  // namespace

std::string SkinElement::IconAddress(int furnitureId, int skin) {
  return fmt::format("SkinsAvatar{0}/{0}_{1}_{2}", RestaurantOf(furnitureId), furnitureId, skin);
}

SkinElement& SkinElement::Spawn(const Template& recipe, int furnitureId, int skin, Node& parent) {
  auto& card = Instantiate<SkinElement>(recipe, parent);
  card.GetNode().name = fmt::format("Skin{}", skin);
  card.furnitureId = furnitureId;
  card.skin = skin;
  card.decorationState = DecorationDataController::Instance().GetDecorationState(furnitureId);
  return card;
}

void SkinElement::Start() {
  SetUpData();
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnChangeFurnitureSkin, *this);
  // Gold can arrive from any of the shops while the panel is open.
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
}

int SkinElement::Price() const {
  return DecorationDataController::Instance().GetDecorationData(furnitureId).PriceOf(skin);
}

void SkinElement::SetUpData() {
  const bool applied = decorationState->Skin() == skin;
  txtCost->SetText(Price());
  focusFrame->SetActive(applied);
  SetButtonBuy();
  const Template icon = Assets().FindTemplate(IconAddress(furnitureId, skin));
  // SetUpData may run more than once, so an icon already in place is not added again.
  if (icon && skinIcon->ChildCount() == 0) Instantiate(icon, *skinIcon);
  if (applied) OnClick();
}

void SkinElement::SetButtonBuy() {
  const bool usable = decorationState->CanApplySkin(skin);
  lockIcon->SetActive(!usable);
  btnUnlock->GetNode().SetActive(!usable);
  ownedMark->SetActive(usable);
  // Zero or less means the gold suffices. With a price of 500 and 470 gold, 30 are missing: the
  // test below gives false, so picture 0 is used and the label says 30.
  const int missing = Price() - Store().Gold();
  btnUnlock->SetSprite(skinMats[missing <= 0]);
  shortOfGold->SetActive(!usable && missing > 0);
  if (!usable && missing > 0) txtShortOfGold->SetKey("txt_skin_gold_short", {std::to_string(missing)});
}

void SkinElement::OnClick() {
  Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{furnitureId, skin});
}

void SkinElement::OnBtnBuySkinClick() {
  if (Store().Gold() < Price()) {
    OfferGold();
  } else if (DecorationDataController::Instance().BuySkin(furnitureId, skin)) {
    PlaySound("sfx_purchase");
    CountMission(Mission::BuySkin);
  }
  // Runs after either branch, so a skin that is usable by now is previewed and one still locked is
  // not.
  if (decorationState->CanApplySkin(skin)) OnClick();
}

void SkinElement::Handle(const Message& message) {
  if (message.type == RuxMessageType::OnDataChange) return SetButtonBuy();
  const auto& change = message.Get<ChangeFurnitureSkinPayload>();
  if (change.furnitureId == furnitureId) focusFrame->SetActive(change.skin == skin);
}

}  // namespace tavora
