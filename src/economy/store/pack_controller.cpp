/*
 * Turns a finished purchase into a reward. Sell ties a button's events to this controller: a press
 * opens the overlay, a completion chooses the pack, has Purchases grant it and shows the reward,
 * and a failure goes to the overlay. When set, packIdName can override what the sold product would
 * pay.
 */
#include "economy/store/pack_controller.h"

#include "economy/offers/relax_corner_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/store/iap_transaction_status.h"
#include "economy/store/purchase_button.h"
#include "economy/store/purchases.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_panel_controller.h"
#include "foundation/ui/base_panel.h"
#include "foundation/ui/popup.h"

namespace tavora {

void PackController::OnEnable() {
  if (canUpdatepackId) TakeProductId(GetNode(), packId);
}

void PackController::Sell(PurchaseButton& button) {
  button.onClick.Subscribe(*this, [this] { OnClickPurchase(); });
  button.onPurchaseComplete.Subscribe(*this, std::bind_front(&PackController::OnCompletePurchase, this));
  button.onPurchaseFailed.Subscribe(*this, std::bind_front(&PackController::OnPurchaseFailed, this));
}

void PackController::CloseAfter(PurchaseButton& button) {
  // To be called after Sell: handlers run in the order of subscription, and the reward must be
  // granted before the popup closes.
  button.onPurchaseComplete.Subscribe(*this, std::bind_front(&PackController::OnBuyIapComplete, this));
}

void PackController::OnClickPurchase() { IAPTransactionStatus::Instance().OpenTransactionOverlay(); }

void PackController::OnCompletePurchase(const Product& product) {
  // A transaction that was granted before is not logged again.
  if (RewardPurchase(product)) LogPurchase(product);
}

std::optional<Pack> PackController::ChoosePack(const Product& product) const {
  using namespace product_id;
  if (packIdName.empty()) return IAPPackHelper::GetPack(product.id);
  const bool isCatalogued = packIdName == kRemoveAds || packIdName == kNewStarter1 || packIdName == kNewStarter2;
  if (isCatalogued) return IAPPackHelper::GetPack(packIdName);
  // Any other name takes the pack held by the relax corner in the scene; without one, the
  // product's own catalogue pack is paid.
  if (const auto* corner = FindInScenes<RelaxCornerController>()) return corner->pack;
  return IAPPackHelper::GetPack(product.id);
}

bool PackController::RewardPurchase(const Product& product) {
  const auto pack = ChoosePack(product);
  const GrantVariant variant{.tag = "relax", .entryEnergyRefreshes = true, .postData = true};
  // A missing pack ends here before Grant is asked, and a refused grant brings no sound or popup.
  if (!pack || !Purchases().Grant(product, *pack, packIdName.empty() ? product.id : packIdName, variant)) return false;
  IAPTransactionStatus::Instance().ShowStatus(true, &product, PurchaseFailureReason::Unknown);
  PlaySound("sfx_purchase");
  // A pack without items is still a valid purchase, with nothing to show.
  if (!pack->Items.empty()) RewardPanelController::Spawn(rewardPanelTemplate, *pack);
  ShopPanelController::NotePurchase();
  return true;
}

// The overlay is the one notice of a failure, since it shows also when the popup has gone.
void PackController::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  IAPTransactionStatus::Instance().ShowStatus(false, &product, reason);
}

void PackController::OnClickClose() {
  if (ClosePopup(GetNode(), kSlowCloseSeconds)) Store().showPopup = false;
}

}  // namespace tavora
