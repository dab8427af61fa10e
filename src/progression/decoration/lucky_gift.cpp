/*
 * Turns one random number into a gift, pays it at once and hands it back, so that the popup opened
 * later is display and pays nothing itself.
 */
#include "progression/decoration/lucky_gift.h"

#include "board/items/item_ids.h"
#include "engine/engine.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_panel_controller.h"

namespace tavora {
namespace {

constexpr const char* kFirstGiftPaid = "first_lucky_gift";
constexpr int kRolls = 100;
constexpr int kLeastGems = 3, kMostGems = 5;
constexpr int kLeastCoins = 80, kMostCoins = 119;
constexpr int kLeastEnergy = 18;

std::string Amount(int least, int most) { return std::to_string(Rng().Range(least, most + 1)); }

}  // namespace

// The limits are cumulative and tested in rising order. The default odds give gems for 0 to 14,
// coins for 15 to 54, energy for 55 to 94 and the time skip for 95 to 99.
KeyValue LuckyGiftFor(int roll, const LuckyGiftOdds& odds) {
  if (roll < odds.gemsBelow) return {"Gem", Amount(kLeastGems, kMostGems)};
  if (roll < odds.coinsBelow) return {"Coin", Amount(kLeastCoins, kMostCoins)};
  if (roll < odds.energyBelow) return {"Energy", Amount(kLeastEnergy, odds.mostEnergy)};
  return {item_id::kTimeSkipBubble, "1"};
}

KeyValue GrantLuckyGift(const LuckyGiftOdds& odds, const std::string& source) {
  const bool isFirst = Prefs().GetInt(kFirstGiftPaid) == 0;
  Prefs().SetInt(kFirstGiftPaid, 1);
  // Ordinary rolls end at 99, so 100 is below none of the default limits and falls through to the
  // time skip.
  const KeyValue gift = LuckyGiftFor(isFirst ? kRolls : Rng().Range(0, kRolls), odds);
  PayReward(gift, {.entries = {source, source, source}});
  return gift;
}

Routine PresentLuckyGift(Template rewardPanel, KeyValue gift) {
  co_await NextFrame();
  Pack pack;
  pack.Items.push_back(std::move(gift));
  RewardPanelController::Spawn(rewardPanel, std::move(pack));
}

}  // namespace tavora
