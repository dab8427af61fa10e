#include "economy/store/iap_transaction_status.h"

#include "engine/engine.h"
#include "engine/ui/input.h"

namespace tavora {
namespace {

constexpr double kFailureSeconds = 4;
constexpr double kDoubleTapSeconds = 0.25;

}  // namespace

void IAPTransactionStatus::OpenTransactionOverlay() {
  LogInfo("OpenTransactionOverlay");
  Show("txt_processing", "", false);
}

void IAPTransactionStatus::ShowStatus(bool success, const Product* product, PurchaseFailureReason reason) {
  if (autoClose) return;
  timeStamp = Time().now;
  if (success) return Hide();
  std::string detail;
  if (product)
    detail =
        fmt::format("{}\n{}\n\n<color=#005ed2>{}</color>", product->id, NameOf(reason), Tr("txt_double_tap_close"));
  Show("txt_failed", std::move(detail), true);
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
  if (!touch || touch->phase != TouchPhase::Began) return;
  if (Time().now - clickTimeStamp < kDoubleTapSeconds) Hide();
  clickTimeStamp = Time().now;
}

}  // namespace tavora
