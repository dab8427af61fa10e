// What the screens that sell for real money are built from.
//
//   auto& pack = kit::AddPackController(popup.root);
//   const auto buy = kit::BuyButton(popup.body, "BtnBuy", product_id::kStarter1);
//   pack.Sell(*buy);
//   pack.CloseAfter(*buy);
#pragma once

#include "economy/store/pack_controller.h"
#include "economy/store/purchase_button.h"
#include "scenes/kit/buttons.h"

namespace tavora {
namespace kit {

/// Shows the store's price, in its child "priceText".
Part<PurchaseButton> BuyButton(Node& parent, std::string name, std::string productId, ButtonLook look = kGreenButton);
/// With the standard reward and message popups.
PackController& AddPackController(Node& node);

}  // namespace kit

/// The long-lived objects of the store: the status overlay and the processor of held purchases.
void AddStoreServices(Node& scene);

}  // namespace tavora
