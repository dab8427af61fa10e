/*
 * Each reward takes two steps: a payment, through PayReward or straight into the item queue, and
 * then an icon or counter effect that shows it. SpawnTaskReward hands its list to SpawnRewards,
 * which pays a currency in one sum and passes other rewards to SpawnReward one by one. Icons end
 * in Land, which refreshes the top bar and the queue button.
 */
#include "board/items/ingame_item_data.h"
#include "board/items/item_data_base.h"
#include "engine/engine.h"
#include "foundation/core/resource_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {
namespace {

// Energy is never logged on these paths.
Payout FlyingPayout(Payout::Sources entries = {}) {
  entries.energy.clear();
  return {.entries = std::move(entries),
          .items = {"coin_earn_reward", "gem_earn_reward", ""},
          .entryEnergyRefreshes = true,
          .itemEnergyRefreshes = true};
}

TopBarController& TopBar() { return *Ref(FindInScenes<TopBarController>(true)); }

// The counters are brought up to date on landing, since granting coins and gems sends no message.
void Land() {
  TopBar().UpdateStatus();
  RefreshQueueButton();
}

// Shows a reward without granting it, so callers pay first.
void FlyIcon(const std::string& key, const Node& from, Ref<Node> target, bool rises) {
  auto& icon = Instantiate<ItemDoneTaskController>(ResourceHelper::Instance().pfItemDoneTask, FlightLayer());
  icon.GetNode().SetPosition(from.Center());
  icon.SetUpData(key, std::move(target), Land, rises);
}

}  // namespace

// With a null `tf` the rewards start from this controller's own node.
void UIController::SpawnTaskReward(const GameTask& gameTask, Node* tf) {
  if (!gameTask.IsLevelTask()) SpawnRewards(gameTask.Rewards, tf ? *tf : GetNode());
}

void UIController::SpawnRewards(const RewardList& rewards, const Node& from, const std::string& tag) {
  TopBarController& bar = TopBar();
  for (const KeyValue& reward : rewards) {
    if (const auto currency = CurrencyOfKey(reward.Key)) {
      PayReward(reward, FlyingPayout(Payout::Tagged(tag)));
      bar.SpawnEarnEffect(*currency, Scattered(from.Center()), CountOf(reward));
      continue;
    }
    // A count of 3 makes three payments of "1" and three icons; a count of zero or less makes
    // none.
    for (int left = CountOf(reward); left > 0; --left) SpawnReward(reward.Key, from, true);
  }
}

// The payment does not depend on the item database, but the icon does: its target comes from the
// item's chain, so an unknown id flies nothing.
void UIController::SpawnReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos) {
  PayReward({rewardID, "1"}, FlyingPayout());
  if (const ItemDataBase* item = Store().GetItemDataBase(rewardID))
    FlyIcon(rewardID, spawnPosition, GetFlyAnimationTarget(item->ItemTypeID), ajustSpawnPos);
}

// One icon flies whatever the value: 50 coins are one payment of "50" and one flight.
void UIController::SpawnRewardCoin(int value, const Node& spawnPosition, bool ajustSpawnPos) {
  PayReward({"Coin", std::to_string(value)}, FlyingPayout());
  FlyIcon("Coin", spawnPosition, GetFlyAnimationTarget(item_chain::kGold), ajustSpawnPos);
}

void UIController::SpawnRewardGem(int value, const Node& spawnPosition, bool ajustSpawnPos) {
  PayReward({"Gem", std::to_string(value)}, FlyingPayout(Payout::Tagged("reward")));
  FlyIcon("Gem", spawnPosition, GetFlyAnimationTarget(item_chain::kGem), ajustSpawnPos);
}

void UIController::SpawnRewardEnergy(int value, const Node& spawnPosition, bool ajustSpawnPos) {
  PayReward({"Energy", std::to_string(value)}, FlyingPayout());
  FlyIcon("Energy", spawnPosition, GetFlyAnimationTarget(item_chain::kEnergy), ajustSpawnPos);
}

// Goes round PayReward, and flies to the queue even for a gold or gem item, which
// GetFlyAnimationTarget would send to a counter.
void UIController::SpawnItemReward(const std::string& rewardID, const Node& spawnPosition, bool ajustSpawnPos) {
  Store().AddItemInQueue(std::make_shared<IngameItemData>(rewardID), false);
  FlyIcon(rewardID, spawnPosition, QueueTarget(), ajustSpawnPos);
}

void UIController::SpawnRewardExp(const Node& spawnPosition, bool ajustSpawnPos) {
  FlyIcon("Exp", spawnPosition, TopBar().levelText->GetNode(), ajustSpawnPos);
}

// The three currency chains have counters in the top bar. The result is null for other chains when
// neither the queue's button nor the play button is set.
Ref<Node> UIController::GetFlyAnimationTarget(int TypeItemID) const {
  if (TypeItemID == item_chain::kGem) return TopBar().rubyText->GetNode();
  if (TypeItemID == item_chain::kGold) return TopBar().goldText->GetNode();
  if (TypeItemID == item_chain::kEnergy) return TopBar().energyText->GetNode();
  return QueueTarget();
}

}  // namespace tavora
