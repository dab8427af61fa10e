// A button that sells one product for real money, and the label of its price.
#pragma once

#include "engine/core/component.h"
#include "platform/in_app_store.h"

namespace tavora {

class Text;

/// `kit::BuyButton` builds one, and `PackController::Sell` gives it the usual handlers.
class PurchaseButton : public Component {
 public:
  std::string productId;
  /// Raised before the store is asked.
  Event<> onClick;
  // Handlers run in the order of subscription. The purchase is paid even if this button is gone by then.
  Event<const Product&> onPurchaseComplete;
  Event<const Product&, PurchaseFailureReason> onPurchaseFailed;

  void Purchase();
};

/// Sets `packId` to the product of the first purchase button on or under `node`, if there is one.
void TakeProductId(const Node& node, std::string& packId);

/// Keeps its template's text until the store knows the product.
class TMPPrice : public Component {
 public:
  std::string productId;
  Ref<Text> priceText;

  /// For a button whose product was changed after it was enabled.
  void Refresh();

 private:
  void OnEnable() override { Refresh(); }
};

}  // namespace tavora
