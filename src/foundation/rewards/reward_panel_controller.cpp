/*
 * Shows a reward list as cells in rows and, on closing, flies the rewards to their counters or to
 * the queue. A list arrives either through Spawn, already granted, or through SetUpData, which
 * pays and saves it first. A cell that shows currency has the top bar hold that amount back while
 * the popup is up, and Fly releases the hold just before the effect starts. Spawn sets the store's
 * showPopup flag and OnClickClose clears it.
 */
#include "foundation/rewards/reward_panel_controller.h"

#include "board/items/item_data_base.h"
#include "economy/shop/shop_panel_controller.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/payout.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {
namespace {

constexpr size_t kCellsPerRow = 3;
constexpr float kSecondsPerCell = 0.2f;
constexpr float kLingerSeconds = 0.5f;

// The refresh flags stay off: CloseSequence sends OnDataChange at its end, and FlyToQueue
// refreshes the queue button.
Payout PopupPayout() {
  return {.entries = Payout::Tagged("discovery"), .items = Payout::Tagged("iap"), .paysUnlimitedEnergy = true};
}

// An open shop has counters of its own; none means the top bar's.
std::optional<Vec2> CounterOf(Currency currency) {
  if (const auto* shop = ShopPanelController::FindOpen()) return shop->CounterOf(currency);
  return std::nullopt;
}

}  // namespace

RewardElement& RewardElement::Spawn(const Template& recipe, KeyValue reward, Node& parent) {
  auto& cell = Instantiate<RewardElement>(recipe, parent);
  // Start reads the reward, so it has to run after this assignment and not within Instantiate.
  cell.reward = std::move(reward);
  return cell;
}

void RewardElement::Start() {
  effect->SetActive(true);
  const ShownReward shown = ShownRewardOf(reward);
  rewardAmount->SetText(shown.AmountText());
  rewardIcon->SetSprite("icon_" + shown.key);
  if (rewardName) rewardName->SetKey("name_" + shown.key);
  // Paid already, but shown on the counter only once collected.
  auto* bar = FindInScenes<TopBarController>();
  // The hold is filed under this cell, and Fly hands the same cell to Release.
  if (const auto currency = CurrencyOfKey(shown.key); bar && currency) bar->Hold(*currency, shown.amount, *this);
}

RewardPanelController& RewardPanelController::Spawn(const Template& recipe, Pack packData) {
  auto& panel = Instantiate<RewardPanelController>(recipe);
  panel.pack = std::move(packData);
  Store().showPopup = true;
  PlaySound("sfx_bubble_get");
  return panel;
}

void ShowRewards(RewardList items) {
  RewardPanelController::Spawn(Assets().FindTemplate(kRewardPanelAddress), {.Items = std::move(items)});
}

void RewardPanelController::Start() {
  // The pack is empty when the list comes through SetUpData, which fills the rows itself.
  if (!pack.Items.empty()) SpawnItemReward(pack.Items);
}

void RewardPanelController::SetUpData(const RewardList& Items) {
  PayRewards(Items, PopupPayout());
  Store().SaveData(false);
  SpawnItemReward(Items);
}

void RewardPanelController::SpawnItemReward(const RewardList& Items) {
  activeRewardElements.clear();
  for (size_t i = 0; i < Items.size(); ++i) {
    // Needs at least one row. With two rows and eight items, items 0 to 2 go to the first and 3 to
    // 7 to the second.
    Node& row = *rewardParents.at(Is1Row ? 0 : std::min(i / kCellsPerRow, rewardParents.size() - 1));
    activeRewardElements.push_back(RewardElement::Spawn(rewardElementTemplate, Items[i], row));
  }
  for (const Ref<Node>& row : rewardParents) row->SetActive(row->ChildCount() > 0);
}

void RewardPanelController::OnClickClose() {
  Store().showPopup = false;
  // The first click sets the flag, so further clicks do not start a second sequence.
  if (!std::exchange(hasClaimReward, true)) StartRoutine(CloseSequence());
}

Routine RewardPanelController::CloseSequence() {
  PlaySound("sfx_collect_gems");
  // Read first, since the cells shrink away with the popup.
  std::vector<Vec2> origins;
  for (const auto& cell : activeRewardElements) origins.push_back(cell->GetNode().Center());
  BeginClosing(GetNode());
  for (size_t i = 0; i < origins.size(); ++i) {
    activeRewardElements[i]->DissableEffect();
    Fly(*activeRewardElements[i], origins[i]);
    co_await Seconds(kSecondsPerCell);
  }
  co_await Seconds(kLingerSeconds);
  isClose = true;
  // The node has to last until here, because the loop above still reads its cells. Three cells
  // take 3 * 0.2 + 0.5 = 1.1 seconds.
  GetNode().Destroy();
  Send(RuxMessageType::OnDataChange);
}

void RewardPanelController::Fly(const RewardElement& cell, Vec2 from) const {
  auto* bar = FindInScenes<TopBarController>();
  // Without a top bar nothing flies; the reward itself was granted before.
  if (!bar) return;
  bar->Release(cell);
  // Currency items were paid as currency, so they fly to its counter.
  const KeyValue& reward = cell.reward;
  const ShownReward shown = ShownRewardOf(reward);
  if (const auto currency = CurrencyOfKey(shown.key))
    return bar->SpawnEarnEffect(*currency, Scattered(from), shown.amount, CounterOf(*currency));
  const ItemDataBase* item = Store().GetItemDataBase(reward.Key);
  if (!item) return;
  if (item->ItemTypeID == item_chain::kUnlimitedEnergy)
    return bar->SpawnEarnUnlimitedEnergyEffect(Scattered(from), shown.amount, CounterOf(Currency::Energy));
  // One icon for every copy, up to the cap in CountOf.
  for (int i = 0; i < shown.amount; ++i) ItemProp::Spawn(itemPropTemplate, from, reward.Key).FlyToQueue();
}

}  // namespace tavora
