/*
 * Switches the purchase overlay between a processing look, which stays until ShowStatus reports a
 * result, and a failure look, which goes after four seconds or a double tap. The flag autoClose
 * marks the failure look: while it is set, results are ignored and Update watches the time and the
 * taps.
 */
#include "economy/store/iap_transaction_status.h"

#include "engine/engine.h"
#include "engine/ui/input.h"

namespace tavora {
namespace {

constexpr double kFailureSeconds = 4;
constexpr double kDoubleTapSeconds = 0.25;

// The store's reasons in the player's words.
const char* KeyOfReason(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "txt_purchase_unavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "txt_purchase_pending";
    case PurchaseFailureReason::ProductUnavailable:
      return "txt_purchase_product_unavailable";
    case PurchaseFailureReason::UserCancelled:
      return "txt_purchase_cancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "txt_purchase_declined";
    case PurchaseFailureReason::Unknown:
      break;
  }
  return "txt_error_generic";
}

}  // namespace

void IAPTransactionStatus::OpenTransactionOverlay() {
  LogInfo("OpenTransactionOverlay");
  Show("txt_processing", "", false);
}

void IAPTransactionStatus::ShowStatus(bool success, const Product* product, PurchaseFailureReason reason) {
  // A new purchase clears the flag through Show, so its own result is heard again.
  if (autoClose) return;
  timeStamp = Time().now;
  if (success) return Hide();
  LogInfo("purchase of {} failed: {}", product ? product->id : "?", NameOf(reason));
  Show("txt_purchase_failed",
       fmt::format("{}\n\n<color=#005ed2>{}</color>", Tr(KeyOfReason(reason)), Tr("txt_double_tap_close")), true);
}

void IAPTransactionStatus::Show(const char* headlineKey, std::string detail, bool failed) {
  autoClose = failed;
  transactionStatus->SetKey(headlineKey);
  buyStatus->SetText(std::move(detail));
  busyLook->SetActive(!failed);
  failedLook->SetActive(failed);
  panel->SetActive(true);
}

void IAPTransactionStatus::Hide() {
  autoClose = false;
  panel->SetActive(false);
}

void IAPTransactionStatus::Update() {
  if (!autoClose) return;
  if (Time().now - timeStamp > kFailureSeconds) return Hide();
  const auto& touch = Input().CurrentTouch();
  // Only the start of a touch is a tap, so a finger held down does not count twice.
  if (!touch || touch->phase != TouchPhase::Began) return;
  // Taps at 10.0 and 10.2 seconds close it; at 10.0 and 10.3 they do not, and the later one may
  // begin a new pair.
  if (Time().now - clickTimeStamp < kDoubleTapSeconds) Hide();
  clickTimeStamp = Time().now;
}

}  // namespace tavora
