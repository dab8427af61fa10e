// Sees to it that every completed purchase is paid exactly once, wherever the game is stopped.
//
// A grant records its transaction in the same commit as the goods, and the store hears that the purchase is finished
// only after that commit. Until then the store reports it again at each launch.
#pragma once

#include <map>

#include "economy/store/grant_reward_items.h"
#include "economy/store/pack.h"
#include "platform/in_app_store.h"

namespace tavora {

class PurchaseButton;

/// Gives each outcome to the button that asked. A completed purchase that no button's handler grants goes to the
/// `IAPSilentProcesser`.
class PurchaseDesk : public Tracked {
 public:
  /// Listens to the store and initialises it with the catalogue.
  void Open();
  void Buy(PurchaseButton& button);
  /// Counts the spending, sets the preference `boughtKey`, pays the pack and saves. False, and nothing is paid, for a
  /// transaction that was granted before.
  bool Grant(const Product& product, const Pack& pack, const std::string& boughtKey, const GrantVariant& variant);

  /// Raised by every grant, with or without a button, inside its commit: the place for what a product gives beyond
  /// its pack.
  Event<const Product&> onGranted;

 private:
  void OnComplete(const Product& product);
  void OnFailed(const Product& product, PurchaseFailureReason reason);
  Ref<PurchaseButton> TakeAsker(const std::string& productId);

  std::map<std::string, Ref<PurchaseButton>> askers;
};

PurchaseDesk& Purchases();

/// Reports the purchase to analytics; a failure is only logged.
void LogPurchase(const Product& product);

}  // namespace tavora
