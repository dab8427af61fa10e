/*
 * Turns an item's cost, remaining time and chain progress into gem prices and a way to dispose of
 * it, keeping no state.
 */
#include "board/info_bar/item_prices.h"

#include "board/items/item_data_base.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

constexpr int kCostPerGem = 25;
constexpr int kCobwebFactor = 7;

}  // namespace

int BubblePrice(const ItemDataBase& item) { return std::max(1, item.Cost / kCostPerGem); }

// Divides before it multiplies: a cost of 49 gives 7 * 1 = 7, not 13.
int CobwebPrice(const ItemDataBase& item) { return std::max(1, kCobwebFactor * (item.Cost / kCostPerGem)); }

int SpeedUpPrice(double secondsLeft, int period, int fullPrice) {
  return period <= 0 ? 0 : std::max(0, Utils::Saturated(secondsLeft * fullPrice / period));
}

Disposal DisposalOf(const ItemDataBase& item, int highestSeen, int threshold) {
  const bool established = highestSeen >= threshold;
  // With a threshold of 5 and level 6 seen, the level 6 piece is kept, while a level 4 piece is
  // sold, or removed if its SellPrice is 0.
  if (established && highestSeen == item.ItemLevel && threshold != 1) return Disposal::Keep;
  if (item.SellPrice != 0) return Disposal::Sell;
  return established ? Disposal::Remove : Disposal::Keep;
}

}  // namespace tavora
