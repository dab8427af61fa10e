/*
 * Turns the slider's position into a whole number of gems and exchanges them for coins. The limit
 * is read from the store again after each attempt, so the slider's scale follows the balance.
 */
#include "economy/offers/cash_exchange_controller.h"

#include "economy/shop/shop_rules.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/data_controller.h"

namespace tavora {

void CashExchangeController::SetUpData() {
  MaxGem = std::min(Store().Gem(), kMostGems);
  const bool hasGems = MaxGem > 0;
  // Places the slider at one gem, to agree with `Choose(1)`: for 400 gems that is 0.0025.
  Slider->SetValue(hasGems ? 1.0f / static_cast<float>(MaxGem) : 1, false);
  Slider->GetNode().interactable = hasGems;
  BtnConvert->SetActive(hasGems);
  BtnConvertGray->SetActive(!hasGems);
  Choose(1);
}

void CashExchangeController::Choose(int gems) {
  CurrentGem = gems;
  txtGem->SetText(gems);
  txtCash->SetText(gems * kCoinsPerGem);
}

void CashExchangeController::OnValueChange(float t) {
  if (MaxGem <= 0) return Slider->SetValue(1, false);
  // The product is cut to a whole number: with 40 gems, 0.5 gives 20, while 0.01 gives 0 and is
  // raised to 1.
  Choose(std::max(1, static_cast<int>(t * static_cast<float>(MaxGem))));
}

void CashExchangeController::OnBtnExchangeClick() {
  if (ExchangeGems(CurrentGem, CurrentGem * kCoinsPerGem, "gem_spend_coin_convert", "coin_earn_gem_convert"))
    PlaySound("sfx_collect_coins");
  SetUpData();
}

void CashExchangeController::OnHide() { CloseOffer(GetNode()); }

}  // namespace tavora
