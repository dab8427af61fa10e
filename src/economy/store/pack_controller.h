// Grants the pack that a popup or a shop tile sells, and shows it.
#pragma once

#include "economy/store/iap_pack_helper.h"
#include "platform/in_app_store.h"

namespace tavora {

class PurchaseButton;

class PackController : public Component {
 public:
  std::string packId = product_id::kPlaceholder;
  bool canUpdatepackId = true;
  Template rewardPanelTemplate;
  /// When set, names the pack to grant and to mark as bought, whatever product was sold.
  std::string packIdName;

  /// Handles the button's press, completion and failure. A popup that is to close after the purchase then calls
  /// `CloseAfter`; a tile does not.
  void Sell(PurchaseButton& button);
  void CloseAfter(PurchaseButton& button);

  void OnClickPurchase();
  void OnCompletePurchase(const Product& product);
  /// False when nothing was paid: there is no such pack, or the transaction was granted before.
  bool RewardPurchase(const Product& product);
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);
  void OnBuyIapComplete(const Product&) { OnClickClose(); }
  void OnClickClose();

 private:
  void OnEnable() override;
  std::optional<Pack> ChoosePack(const Product& product) const;
};

}  // namespace tavora
