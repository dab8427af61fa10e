/*
 * Starts store purchases from a button and fills price labels with the store's localized price.
 */
#include "economy/store/purchase_button.h"

#include "economy/store/purchases.h"
#include "engine/engine.h"

namespace tavora {

void PurchaseButton::Purchase() {
  // The handlers go first, so that the overlay is up before the store can report a result to it.
  onClick();
  Purchases().Buy(*this);
}

void TakeProductId(const Node& node, std::string& packId) {
  if (const auto* button = node.GetInChildren<PurchaseButton>()) packId = button->productId;
}

void TMPPrice::Refresh() {
  if (const auto* button = GetNode().Get<PurchaseButton>()) productId = button->productId;
  const InAppStore& store = Service<InAppStore>();
  if (!store.IsInitialized()) return;
  if (const auto product = store.FindProduct(productId)) priceText->SetText(product->localizedPriceString);
}

}  // namespace tavora
