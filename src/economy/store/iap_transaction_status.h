// The overlay that covers the game while a purchase is under way, and says so when it fails.
#pragma once

#include <limits>

#include "engine/core/singleton.h"
#include "platform/in_app_store.h"

namespace tavora {

class Text;

class IAPTransactionStatus : public Singleton<IAPTransactionStatus> {
 public:
  IAPTransactionStatus() { keepAcrossScenes = true; }

  /// The headline and the detail line.
  Ref<Text> transactionStatus, buyStatus;
  Ref<Node> panel;
  /// Shown while processing, and after a failure.
  Ref<Node> busyLook, failedLook;

  void OpenTransactionOverlay();
  /// Ignored while a failure is on the screen. `product` may be null.
  void ShowStatus(bool success, const Product* product, PurchaseFailureReason reason);

 private:
  void Update() override;
  void Show(const char* headlineKey, std::string detail, bool failed);
  void Hide();

  bool autoClose = false;
  double timeStamp = 0;
  double clickTimeStamp = std::numeric_limits<double>::lowest();
};

}  // namespace tavora
