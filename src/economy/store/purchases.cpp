/*
 * Hands each store outcome to the button that asked for it and sees that a transaction is paid
 * once. Open subscribes OnComplete and OnFailed to the store, and Buy notes the asking button
 * before it starts a purchase. Grant writes a preference keyed by the transaction; OnComplete
 * reads it to tell a repeated report from a new purchase, and again to see whether the button's
 * handler has paid.
 */
#include "economy/store/purchases.h"

#include "economy/ads/ads_controller.h"
#include "economy/ads/player_classify_controller.h"
#include "economy/store/iap_pack_helper.h"
#include "economy/store/iap_silent_processer.h"
#include "economy/store/iap_transaction_status.h"
#include "economy/store/purchase_button.h"
#include "engine/core/strings.h"
#include "engine/io/storage.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora {
namespace {

// Cheaper packs add nothing to the spending sum.
constexpr float kLeastCountedPrice = AdsController::kAdFreeSpend;

// The key holds the transaction and not the product, so the same pack can be bought and paid
// again.
std::string TransactionKey(const Product& product) { return "iap_transaction_" + product.transactionId; }

bool IsGranted(const Product& product) { return Prefs().HasKey(TransactionKey(product)); }

void FinishAfterCommit(const Product& product) {
  // The callback may outlive the product reference, so it keeps its own copy of the id.
  DataFolder().AfterCommit([id = product.transactionId] { Service<InAppStore>().FinishTransaction(id); });
}

void CountSpending(float price) {
  constexpr const char* kKey = PlayerClassifyController::TOTAL_IAP_SPENDED;
  if (price >= kLeastCountedPrice) Prefs().SetFloat(kKey, Prefs().GetFloat(kKey) + price);
}

}  // namespace

PurchaseDesk& Purchases() { return WorldState<PurchaseDesk>(); }

void PurchaseDesk::Open() {
  InAppStore& store = Service<InAppStore>();
  // Both handlers are in place before Initialize, so an outcome reported during that call is not
  // missed.
  store.onPurchaseComplete.Subscribe(*this, std::bind_front(&PurchaseDesk::OnComplete, this));
  store.onPurchaseFailed.Subscribe(*this, std::bind_front(&PurchaseDesk::OnFailed, this));
  std::vector<ProductDefinition> products;
  // The catalogue's names are English, and a series of packs shares one; the panels name each by its own key.
  for (const Pack& pack : IAPPackHelper::GetPacks().packs)
    products.push_back({pack.PackID, pack.PackName, pack.Price, "name_" + pack.PackID});
  store.Initialize(std::move(products));
}

void PurchaseDesk::Buy(PurchaseButton& button) {
  askers[button.productId] = button;
  Service<InAppStore>().Purchase(button.productId);
}

Ref<PurchaseButton> PurchaseDesk::TakeAsker(const std::string& productId) {
  // Taking the button out lets it hear of one outcome per request; a product nobody asked for
  // gives null.
  return std::exchange(askers[productId], nullptr);
}

void PurchaseDesk::OnComplete(const Product& product) {
  // Without an id, the purchase could be told from no other, and it stays unconfirmed for the store to report again.
  if (Trim(product.transactionId).empty()) {
    LogError("The store completed a purchase of {} without a transaction id", product.id);
    return OnFailed(product, PurchaseFailureReason::Unknown);
  }
  if (IsGranted(product)) return FinishAfterCommit(product);
  if (const auto asker = TakeAsker(product.id))
    Guarded("completing a purchase", [&] { asker->onPurchaseComplete(product); });
  // Still not granted means that there was no button, that it has gone, or that its handler did
  // not grant.
  if (!IsGranted(product)) IAPSilentProcesser::Instance().OnCompletePurchase(product);
  IAPTransactionStatus::Instance().ShowStatus(true, &product, PurchaseFailureReason::Unknown);
}

void PurchaseDesk::OnFailed(const Product& product, PurchaseFailureReason reason) {
  if (const auto asker = TakeAsker(product.id))
    Guarded("reporting a failed purchase", [&] { asker->onPurchaseFailed(product, reason); });
  // The overlay must leave "Processing" even when the popup that opened it has gone.
  IAPTransactionStatus::Instance().ShowStatus(false, &product, reason);
}

bool PurchaseDesk::Grant(const Product& product, const Pack& pack, const std::string& boughtKey,
                         const GrantVariant& variant) {
  // Queued before the duplicate check, so that a transaction already paid is finished too.
  FinishAfterCommit(product);
  if (IsGranted(product)) return false;
  Prefs().SetInt(TransactionKey(product), 1);
  CountSpending(pack.Price);
  Prefs().SetInt(boughtKey, 1);
  GrantRewardItems(pack.Items, variant);
  Guarded("announcing a purchase", [&] { onGranted(product); });
  return true;
}

void LogPurchase(const Product& product) {
  Guarded("logging a purchase", [&] { FirebaseServiceController::Instance().LogEventIAPOnTask(product.id); });
}

}  // namespace tavora
