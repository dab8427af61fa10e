// The store that sells for real money, and a stand-in that charges nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/template.h"
#include "engine/io/json.h"

namespace tavora {

class StandInScreen;

struct Product {
  std::string id;
  std::string localizedPriceString = "";
  /// Of a completed purchase.
  std::string transactionId = "";
  JSON_FIELDS(id, localizedPriceString, transactionId)
};

/// What the game offers. A real store has its own title and price for each id.
struct ProductDefinition {
  std::string id;
  std::string title;
  float price = 0;
  /// The key of the name by which the game shows it, which the stand-in's sheet shows in the player's language; the
  /// title where no language has it.
  std::string nameKey;
};

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  PaymentDeclined,
  Unknown
};
const char* NameOf(PurchaseFailureReason reason);

class InAppStore {
 public:
  virtual ~InAppStore() = default;

  /// Once it is complete, every purchase that an earlier run left unfinished is reported again.
  virtual void Initialize(std::vector<ProductDefinition> products) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::optional<Product> FindProduct(const std::string& productId) const = 0;
  /// Ends in one of the two events, possibly before it returns.
  virtual void Purchase(const std::string& productId) = 0;
  /// Says that the goods are safely delivered.
  virtual void FinishTransaction(const std::string& transactionId) = 0;

  Event<const Product&> onPurchaseComplete;
  Event<const Product&, PurchaseFailureReason> onPurchaseFailed;
};

/// Shows a sheet with Buy and Cancel, and keeps unfinished purchases in a file of its own.
class StandInStore : public InAppStore {
 public:
  static constexpr const char* kFileName = "store_stand_in.json";

  explicit StandInStore(Template sheetTemplate) : sheetTemplate(std::move(sheetTemplate)) {}

  void Initialize(std::vector<ProductDefinition> definitions) override;
  bool IsInitialized() const override { return initialized; }
  std::optional<Product> FindProduct(const std::string& productId) const override;
  void Purchase(const std::string& productId) override;
  void FinishTransaction(const std::string& transactionId) override;

  const std::vector<Product>& Unfinished() const { return books.unfinished; }
  /// Reports every unfinished purchase, whether or not it was reported before.
  void ReportUnfinished() const;

  // For tests.
  /// Initialisation never completes.
  bool unavailable = false;
  /// Buy ends in this failure.
  std::optional<PurchaseFailureReason> failWith;
  /// Buy completes the purchase but does not report it.
  bool stalled = false;

 private:
  struct Books {
    int sold = 0;
    std::vector<Product> unfinished;
    JSON_FIELDS(sold, unfinished)
  };
  void Charge(Product product);
  void Keep(Books changed);

  Template sheetTemplate;
  Ref<StandInScreen> sheet;
  std::vector<ProductDefinition> products;
  Books books;
  bool initialized = false;
};

}  // namespace tavora
