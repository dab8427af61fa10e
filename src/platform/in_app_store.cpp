/*
 * Sells the given products through a placeholder sheet and keeps its books on disk. Charge records
 * a purchase as unfinished before reporting it, and FinishTransaction strikes it out once the
 * goods are delivered. Whatever remains is reported again by the next Initialize, so a handler
 * must expect the same transaction more than once.
 */
#include "platform/in_app_store.h"

#include "engine/assets/localization.h"
#include "engine/io/storage.h"
#include "platform/stand_in_screen.h"

namespace tavora {

// The names stand in the order of the enum: UserCancelled is 3 and picks the fourth. A new reason
// needs its name at the same place.
const char* NameOf(PurchaseFailureReason reason) {
  constexpr const char* kNames[] = {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",
                                    "UserCancelled",         "PaymentDeclined",         "Unknown"};
  return kNames[static_cast<int>(reason)];
}

void StandInStore::Initialize(std::vector<ProductDefinition> definitions) {
  if (unavailable) return;
  products = std::move(definitions);
  try {
    books = json::Parse<Books>(DataFolder().Read(kFileName).value_or("{}"));
  } catch (const std::runtime_error& error) {
    // A real store keeps its own books; this one can only say that the purchases left in them are not reported.
    DataFolder().KeepDamaged(kFileName, error.what(), "empty books, without its unfinished purchases", LogLevel::Error);
  }
  // Set before the report, so handlers find the store initialised.
  initialized = true;
  ReportUnfinished();
}

void StandInStore::ReportUnfinished() const {
  // Walks a copy, because a handler may call FinishTransaction, which replaces the list.
  for (const Product& product : std::vector(books.unfinished)) onPurchaseComplete(product);
}

// A price of 5 reads "$5.00".
std::optional<Product> StandInStore::FindProduct(const std::string& productId) const {
  const auto found = std::ranges::find(products, productId, &ProductDefinition::id);
  if (found == products.end()) return std::nullopt;
  return Product{productId, fmt::format("${:.2f}", found->price)};
}

void StandInStore::Purchase(const std::string& productId) {
  using enum PurchaseFailureReason;
  const auto product = FindProduct(productId);
  // Before initialisation the product list is empty, so each id ends here.
  if (!product) return onPurchaseFailed({productId}, initialized ? ProductUnavailable : PurchasingUnavailable);
  if (sheet) return onPurchaseFailed(*product, ExistingPurchasePending);

  sheet = StandInScreen::Open(sheetTemplate);
  // Cannot miss, since FindProduct has just found the id in the same list.
  const ProductDefinition& definition = *std::ranges::find(products, productId, &ProductDefinition::id);
  if (Locale().Find(definition.nameKey))
    sheet->title->SetKey(definition.nameKey);
  else
    sheet->title->SetText(definition.title);
  sheet->detail->SetText(product->localizedPriceString);
  sheet->onAccept.Subscribe(*sheet, [this, product] {
    sheet->Close();
    Charge(*product);
  });
  sheet->onDismiss.Subscribe(*sheet, [this, product] {
    sheet->Close();
    onPurchaseFailed(*product, UserCancelled);
  });
}

void StandInStore::Charge(Product product) {
  if (failWith) return onPurchaseFailed(product, *failWith);
  // Works on a copy, so a failed write leaves neither the count nor the purchase in memory.
  Books changed = books;
  // With the time in it, an id does not come round again when the file is lost.
  product.transactionId = fmt::format("{:.0f}-{}", DateTime::UtcNow().seconds, ++changed.sold);
  changed.unfinished.push_back(product);
  try {
    Keep(std::move(changed));
  } catch (const std::system_error& error) {
    LogWarning("The store cannot record the purchase: {}", error.what());
    return onPurchaseFailed(product, PurchaseFailureReason::Unknown);
  }
  // A stalled purchase is already in the books, so ReportUnfinished can still deliver it.
  if (!stalled) onPurchaseComplete(product);
}

// An unknown or already finished id writes nothing. A failed write is not caught here, and the
// purchase stays unfinished.
void StandInStore::FinishTransaction(const std::string& transactionId) {
  Books changed = books;
  if (std::erase_if(changed.unfinished, [&](const Product& sold) { return sold.transactionId == transactionId; }))
    Keep(std::move(changed));
}

// Outside the game's commits, as a real store's books are.
void StandInStore::Keep(Books changed) {
  // The disk comes first: if this throws, the books in memory still match the file.
  DataFolder().disk.Replace(DataFolder().Folder() / kFileName, json::Dump(changed));
  books = std::move(changed);
}

}  // namespace tavora
