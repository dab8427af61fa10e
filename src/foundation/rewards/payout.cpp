/*
 * Turns reward entries into currency or queued items in the data store. PayReward decides by the
 * key: a currency name is paid in one sum, while an item id is paid copy by copy through PayItem,
 * where items of the currency chains become currency after all. ShownRewardOf works out the same
 * result for display without paying, so the two must change together. CountOf feeds both, which
 * keeps the count shown and the count paid alike.
 */
#include "foundation/rewards/payout.h"

#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "engine/core/strings.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"

namespace tavora {
namespace {

// Items are paid one by one, so a wild count in a remote table or a gift would freeze the game.
constexpr int kMostItemsPerEntry = 1000;

void Log(const char* currency, int amount, const std::string& source) {
  if (!source.empty()) FirebaseServiceController::Instance().LogEarn(currency, amount, source);
}

void PayCurrency(Currency currency, int amount, const Payout::Sources& sources, bool energyRefreshes) {
  switch (currency) {
    case Currency::Coin:
      Store().AddGold(amount);
      return Log("coin", amount, sources.coin);
    case Currency::Gem:
      Store().AddGem(amount);
      return Log("gem", amount, sources.gem);
    case Currency::Energy:
      Store().AddEnergy(amount, energyRefreshes);
      return Log("energy", amount, sources.energy);
  }
}

void PayItem(const ItemDataBase& item, const Payout& payout) {
  if (const auto currency = CurrencyOfChain(item.ItemTypeID))
    return PayCurrency(*currency, ResourceHelper::ValueOf(item), payout.items, payout.itemEnergyRefreshes);
  // Ordinary items end here, and so do unlimited-energy items unless the caller asked to have them
  // paid out.
  if (item.ItemTypeID != item_chain::kUnlimitedEnergy || !payout.paysUnlimitedEnergy)
    return Store().AddItemInQueue(std::make_shared<IngameItemData>(item.ID), payout.refreshesQueue);
  Store().AddUnlimitedEnergy(ResourceHelper::ValueOf(item));
  Store().SaveData(false);
}

}  // namespace

Payout::Sources Payout::Tagged(const std::string& tag) {
  return {"coin_earn_" + tag, "gem_earn_" + tag, "energy_earn_" + tag};
}

std::optional<Currency> CurrencyOfKey(std::string_view key) {
  if (key == "Coin") return Currency::Coin;
  if (key == "Gem") return Currency::Gem;
  if (key == "Energy") return Currency::Energy;
  return std::nullopt;
}

std::optional<Currency> CurrencyOfChain(int chain) {
  if (chain == item_chain::kGold) return Currency::Coin;
  if (chain == item_chain::kGem) return Currency::Gem;
  if (chain == item_chain::kEnergy) return Currency::Energy;
  return std::nullopt;
}

// "-3" gives 0 for any key; "2500" stays 2500 for "Coin" but is cut to 1000 for an item id, even
// one that is paid as currency.
int CountOf(const KeyValue& reward) {
  const int count = std::max(0, ParseNumber<int>(reward.Value).value_or(0));
  return CurrencyOfKey(reward.Key) ? count : std::min(count, kMostItemsPerEntry);
}

std::string KeyOf(Currency currency) {
  switch (currency) {
    case Currency::Coin:
      return "Coin";
    case Currency::Gem:
      return "Gem";
    case Currency::Energy:
      return "Energy";
  }
  return "";
}

std::string ShownReward::AmountText() const { return "x" + std::to_string(amount); }

ShownReward ShownRewardOf(const KeyValue& reward) {
  const ItemDataBase* item = CurrencyOfKey(reward.Key) ? nullptr : Store().GetItemDataBase(reward.Key);
  const auto currency = item ? CurrencyOfChain(item->ItemTypeID) : std::nullopt;
  if (!currency) return {reward.Key, CountOf(reward)};
  // Three items worth 5 each show as 15, the sum that PayItem reaches in three steps. The product
  // is formed in double, so it cannot overflow an int before Saturated turns it into the amount.
  return {KeyOf(*currency), Utils::Saturated(1.0 * CountOf(reward) * ResourceHelper::ValueOf(*item))};
}

void PayReward(const KeyValue& reward, const Payout& payout) {
  const auto currency = CurrencyOfKey(reward.Key);
  // A currency name wins over the item table, which is not consulted for it.
  const ItemDataBase* item = currency ? nullptr : Store().GetItemDataBase(reward.Key);
  // A payout never takes: a count below 1 pays nothing.
  if (CountOf(reward) < 1 || (!currency && !item))
    return LogWarning("Skipped the reward {} x {}", reward.Key, reward.Value);
  if (currency) return PayCurrency(*currency, CountOf(reward), payout.entries, payout.entryEnergyRefreshes);
  // Each copy is paid by itself, so a currency item with a source logs an earn event for every
  // copy.
  for (int left = CountOf(reward); left > 0; --left) PayItem(*item, payout);
}

void PayRewards(const RewardList& rewards, const Payout& payout) {
  for (const KeyValue& reward : rewards) PayReward(reward, payout);
}

}  // namespace tavora
