/*
 * Closes a finished level: it raises the level, pays the rewards, renovates the piece that the
 * level was for and may open a choice of styles. The choice is also kept in a preference, from
 * which a later arrival can open it again. Payment and the flights on screen are separate steps,
 * so a missing top bar costs the player nothing but the effect.
 */
#include "board/items/item_data_base.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/data/data_controller.h"
#include "foundation/rewards/reward_flights.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/orders/order_rules.h"
#include "sdk/bridge/api_controller.h"

namespace tavora {
namespace {

constexpr int kStarterPackLevel = 4;
constexpr const char* kFurnitureWithStory = "1_112_1";
// The worn skin and one other leave nothing to choose.
constexpr int kMostSkinsWithoutChoice = 2;

bool HasSkinsToChoose(int furnitureId) {
  const auto state = DecorationDataController::Instance().GetDecorationState(furnitureId);
  return state && state->SkinCount() > kMostSkinsWithoutChoice;
}

}  // namespace

bool MainMenuState::CheckFinishAllTask() {
  if (!AreLevelOrdersDone()) return false;
  // Copied before the level goes up, because the rewards and the furniture below belong to the
  // level just finished.
  const PlayerLevelData finished = *Store().GetPlayerLevelData(Store().Level());
  APIController::Instance().LogLevel(LevelTrackingStatus::win);
  Store().SetLevel(Store().Level() + 1);
  // Compares the level already raised, so finishing level 3 sets this.
  if (Store().Level() == kStarterPackLevel) Prefs().SetInt("should_open_starter", 1);
  Store().ReCheckGameTask();
  // A stored 2 pays the whole list twice; a missing, zero or negative value still pays once. The
  // key is deleted so that the multiple serves one level end.
  const int times = std::max(1, Prefs().GetInt(DataController::kLevelRewardTimesKey, 1));
  Prefs().DeleteKey(DataController::kLevelRewardTimesKey);
  for (int paid = 0; paid < times; ++paid) ClaimReward(finished.Rewards);
  RenovateFurniture(finished.FunitureID);
  if (finished.FunitureID == kFurnitureWithStory) StartTutorialOnce("Story_2", PfStory_2);
  Store().SaveData(false);
  // Sent after the save, once level, rewards and furniture are all in place; this menu answers it
  // by recounting the ready orders.
  Send(RuxMessageType::OnDataChange);
  return true;
}

// A name without an id changes nothing. An id alone unlocks the piece and brings back the task
// popup; an id with a skin also puts that skin on, and offers the others if there are at least
// three in all.
void MainMenuState::RenovateFurniture(const std::string& funitureId) {
  const FurnitureName name(funitureId);
  if (!name.id) return;
  DecorationDataController& furniture = DecorationDataController::Instance();
  furniture.UnlockDecoration(*name.id);
  if (!name.skin) return Send(RuxMessageType::ShowTaskPopUp);
  furniture.SetDecorationSkin(*name.id, *name.skin, false);
  if (HasSkinsToChoose(*name.id)) OfferSkins(*name.id);
}

void MainMenuState::OfferSkins(int furnitureId) {
  // Written before the panel opens, so that a restart in the middle of choosing leaves the id
  // behind. Zero stands for no choice pending.
  Prefs().SetInt(DecorationSkinPanel::kUnchosenSkinKey, furnitureId);
  Send(RuxMessageType::ActiveSelectSkin, furnitureId);
  if (auto* panel = FindInScenes<DecorationSkinPanel>()) panel->callBackWhenClose = true;
}

bool MainMenuState::OfferUnchosenSkins() {
  const int furnitureId = Prefs().GetInt(DecorationSkinPanel::kUnchosenSkinKey);
  if (furnitureId == 0) return false;
  // A remote table may have taken the piece or its styles away since.
  if (!HasSkinsToChoose(furnitureId)) {
    Prefs().DeleteKey(DecorationSkinPanel::kUnchosenSkinKey);
    return false;
  }
  OfferSkins(furnitureId);
  return true;
}

void MainMenuState::ClaimReward(const RewardList& rewards) {
  PayRewards(rewards, {.entries = Payout::Tagged("Task"),
                       .items = {"coin_earn_Task", "gem_earn_Task", ""},
                       .itemEnergyRefreshes = true});
  for (const KeyValue& reward : rewards) FlyReward(reward);
}

// A key is tried as a currency first and as an item second. An item whose chain is a currency
// flies to the top bar as its worth: two items of value 5 show as 10. Other items fly one prop per
// unit to the queue, and a key that is neither shows nothing.
void MainMenuState::FlyReward(const KeyValue& reward) {
  const Vec2 from = Screen().ViewportToWorld(Vec2{0.5f});
  const ItemDataBase* item = CurrencyOfKey(reward.Key) ? nullptr : Store().GetItemDataBase(reward.Key);
  const int count = CountOf(reward);
  if (const auto currency = item ? CurrencyOfChain(item->ItemTypeID) : CurrencyOfKey(reward.Key)) {
    auto* topBar = FindInScenes<TopBarController>();
    if (topBar && count > 0)
      topBar->SpawnEarnEffect(*currency, from, count * (item ? ResourceHelper::ValueOf(*item) : 1));
    return;
  }
  for (int left = item ? count : 0; left > 0; --left)
    ItemProp::Spawn(itemPropTemplate, Scattered(from), reward.Key).FlyStraightTo(itemInQueuePosition->Center());
}

}  // namespace tavora
