// What the info bar asks for freeing or hurrying an item, and whether it buys one.
#pragma once

namespace tavora {

struct ItemDataBase;

// In gems.
int BubblePrice(const ItemDataBase& item);
int CobwebPrice(const ItemDataBase& item);
/// The share of `fullPrice` that the rest of the period is worth, rounded down and never below 0.
int SpeedUpPrice(double secondsLeft, int period, int fullPrice);

enum class Disposal {
  Keep,
  Sell,
  /// Worth nothing, but no longer needed to get on in its chain.
  Remove,
};

/// `highestSeen` is the chain's highest level so far. From `threshold` on, the chain's best piece is kept.
Disposal DisposalOf(const ItemDataBase& item, int highestSeen, int threshold);

}  // namespace tavora
