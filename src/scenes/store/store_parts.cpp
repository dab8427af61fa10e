/*
 * Supplies the parts for selling with real money: an overlay that tells how a purchase stands, the
 * buy button, the pack controller and the call that adds the store's services. A buy button joins
 * two components on one node: PurchaseButton knows the product and takes the tap, while TMPPrice
 * holds the label for the price.
 */
#include "scenes/store/store_parts.h"

#include "economy/store/iap_silent_processer.h"
#include "economy/store/iap_transaction_status.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/store/spinner.h"

namespace tavora {
namespace {

Node& TransactionStatusTemplate(Node& parent) {
  const auto status = kit::Box(parent, "IAPTransactionStatus").With<IAPTransactionStatus>();
  // Only this child is hidden; the status component sits on the box above it, which stays active.
  // One layer below kLoading, it is covered by the loading overlay.
  const auto panel = kit::Screen(status, "panel", sorting::kLoading - 1).Hidden();
  kit::Shade(panel, "Shade");
  const auto card = kit::Column(panel, "Card", 28).Width(860).Padding({70, 80, 70, 70}).CenterOn(kit::kCenter);
  kit::Background(card, "panel");
  status->busyLook = kit::Spinner(card, "busyLook");
  status->failedLook = kit::Icon(card, "failedLook", "store_failed", 190);
  status->transactionStatus = kit::Label(card, "transactionStatus", kit::kHeading.Sized(60));
  status->buyStatus = kit::Paragraph(card, "", kit::kBody.Sized(34)).Named("buyStatus");
  status->panel = panel;
  return status;
}

}  // namespace

kit::Part<PurchaseButton> kit::BuyButton(Node& parent, std::string name, std::string productId, ButtonLook look) {
  const auto parts = PriceButton(parent, std::move(name), "", "priceText", nullptr, look);
  // A general word stands in the label until a price is written over it.
  parts.price->SetKey("txt_buy");
  const auto purchase = parts.button.With<PurchaseButton>();
  purchase->productId = std::move(productId);
  // PriceButton got no handler, because the component that takes the tap can be added only once
  // the button exists.
  parts.button->onClick.Subscribe(*purchase, purchase.Bind(&PurchaseButton::Purchase));
  purchase.With<TMPPrice>()->priceText = parts.price;
  return purchase;
}

PackController& kit::AddPackController(Node& node) {
  PackController& controller = node.Add<PackController>();
  controller.rewardPanelTemplate = RewardPanelTemplate;
  return controller;
}

void AddStoreServices(Node& scene) {
  TransactionStatusTemplate(scene);
  scene.AddChild("IAPSilentProcesser").Add<IAPSilentProcesser>();
}

}  // namespace tavora
