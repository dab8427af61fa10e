// What may come with a merge: extra coins, a bubble, and a lucky gift.
#include "board/grid/board_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_controller.h"
#include "board/items/item_ids.h"
#include "board/scene/tutorial_ids.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {
namespace {

constexpr int kFirstLevelWithExtraCoins = 7;
constexpr int kChainWithoutBaseChance = 36;
constexpr int kBubblesThatRuleOutAGift = 3;
// Rolls run from 0 to 99, so `Roll() >= chance` fails in 30 of 100 cases for a chance of 30, and a
// chance of 0 can never win.
constexpr int kHighestRoll = 99;

int Roll() { return Rng().Range(0, kHighestRoll + 1); }

// Tables hold one value per item kind, starting with kind 1. Kind 0 gives index -1, which becomes
// a huge size_t and so reads as 0, just like a kind beyond the table's end.
int ForKind(const std::vector<int>& values, const ItemDataBase& item) {
  const auto index = static_cast<size_t>(item.ItemType - 1);
  return index < values.size() ? values[index] : 0;
}

bool IsNextLevelOrdered(const ItemDataBase& item) {
  return item.ItemType == item_kind::kPlain && Store().TaskConditionContainItem(item.MergeID);
}

// Linked chains count as well as the item's own, which is added by hand.
bool IsChainOrdered(const ItemDataBase& item) {
  std::vector<int> chains = Store().GetListLinkedItemTypeID(item.ItemTypeID);
  chains.push_back(item.ItemTypeID);
  return std::ranges::any_of(
      chains, [](int chain) { return DailyTasksManager::Instance().IsMainTaskRequiredItemTypeID(chain); });
}

// In percent. In doubles, since the remote table may hold any numbers.
double BubbleChance(const ItemDataBase& item) {
  const DoubleBubbleConfig& config = Store().DoubleBubbleConfig;
  // The level's share is capped per kind: level 5 at 3 per level makes 15, which a Max of 12 cuts
  // to 12.
  const double byLevel =
      std::min<double>(ForKind(config.Max, item), static_cast<double>(item.ItemLevel) * ForKind(config.PerLevel, item));
  const double base = ForKind(config.BasePercent, item);
  const int gemsPerPoint = ForKind(config.GemBonus, item);
  // A GemBonus of 0 means no bonus and avoids a division by zero. Otherwise 500 gems at 100 per
  // point add 5, up to GemBonusMax.
  const double byGems =
      std::min<double>(gemsPerPoint == 0 ? 0 : Store().Gem() / gemsPerPoint, ForKind(config.GemBonusMax, item));
  switch (item.ItemType) {
    case item_kind::kPlain:
      // An order for the next level takes precedence over one for the chain, so the two bonuses
      // never add up.
      if (IsNextLevelOrdered(item)) return byLevel + static_cast<double>(config.MainTaskRequiredPercent) + byGems;
      return byLevel + (IsChainOrdered(item) ? static_cast<double>(config.MainTaskRequiredItemTypeIDPercent) : 0) +
             byGems;
    case item_kind::kGenerator:
      return byLevel;
    case item_kind::kRefilledSource:
      return (Store().TaskConditionContainItem(item.ID) ? base : 0) + byGems;
    case item_kind::kConsumable:
      return (item.ItemTypeID == kChainWithoutBaseChance ? 0 : base) + byGems;
    default:
      // Kinds not listed get no bubble, since no roll is below 0.
      return 0;
  }
}

// The first bubble always holds a time skip, which its tutorial explains.
std::string ChooseBubbleItem(const ItemDataBase& result) {
  bool& timeSkipAllowed = ItemController::Permissions().canAddBubble209_4_1;
  // With a time skip already out, or the next level on order, the highest roll takes the place of
  // a real one. It reaches any percentage up to 99, so the bubble holds a copy of the result once
  // the tutorial is done.
  const int roll = timeSkipAllowed && !IsNextLevelOrdered(result) ? Roll() : kHighestRoll;
  if (roll >= Store().DoubleBubbleConfig.Change209_4_1_Percent && Store().IsDoneTutorial(kBubbleTutorial))
    return result.ID;
  // Withdrawn until ForgetBubble hears that this bubble is gone.
  timeSkipAllowed = false;
  return item_id::kTimeSkipBubble;
}

}  // namespace

// Undoes what the spawning of a bubble has blocked: the id may be listed again, and the two
// special ids get their permission back.
void ItemController::ForgetBubble(const std::string& id) {
  Store().RemoveListBubbleID(id);
  if (id == item_id::kTimeSkipBubble) Permissions().canAddBubble209_4_1 = true;
  if (id == item_id::kLuckyGift) Permissions().canAddBubbleLuckyGift = true;
}

void ItemController::CheckDropItemAfterMerge(const ItemDataBase& result) {
  // Merges within the gold chain earn no extra coins, and a full board simply skips them.
  if (result.ItemLevel >= kFirstLevelWithExtraCoins && result.ItemTypeID != item_chain::kGold)
    if (IHolder* cell = BoardController->GetEmptyItemHolderNearest(Point()))
      BoardController->SpawnItemController(item_id::kCoinStack, *cell, GetNode().Position(), ITEM_STATUS::NONE);
  // A gift is only tried after a bubble has really appeared.
  if (TryDoubleBubble(result)) TryLuckyGift();
}

bool ItemController::TryDoubleBubble(const ItemDataBase& result) {
  const DoubleBubbleConfig& config = Store().DoubleBubbleConfig;
  if (!Store().CanDropBubble || Contains(config.NoneDropBubble, result.ID)) return false;
  if (Roll() >= BubbleChance(result) || BoardController->CountBubbleItem() >= config.MaxDoubleBubble) return false;
  // Looked up before the id is chosen, because choosing may use up the time skip's permission.
  IHolder* cell = BoardController->GetEmptyItemHolderNearest(Point());
  if (!cell) return false;
  const std::string id = ChooseBubbleItem(result);
  // An id stays listed while its bubble lives, so the same id is not bubbled twice.
  if (Store().IsContainInListBubbleID(id)) return false;
  SpawnBubble(id, *cell);
  Store().AddListBubbleID(id);
  return true;
}

// One lucky gift at a time: the permission lasts for the run, and the board may keep one from an earlier run.
void ItemController::TryLuckyGift() {
  if (!Store().IsDoneTutorial(kBubbleTutorial) || !Permissions().canAddBubbleLuckyGift) return;
  if (BoardController->GetItemControllerByItemID(item_id::kLuckyGift, ITEM_STATUS::DOUBLE_BUBBLE)) return;
  if (BoardController->CountBubbleItem() >= kBubblesThatRuleOutAGift) return;
  IHolder* cell = BoardController->GetEmptyItemHolderNearest(Point());
  // The roll comes last, when a free cell is certain, and the permission is withdrawn only on a
  // win.
  if (!cell || Roll() >= Store().DoubleBubbleConfig.LuckyGiftPercent) return;
  Permissions().canAddBubbleLuckyGift = false;
  SpawnBubble(item_id::kLuckyGift, *cell);
}

// Status and stamp are set before the record goes to the board, so the view is spawned as a bubble
// from the start. It sets out from the merged item's position. Listing the id is left to the
// caller.
void ItemController::SpawnBubble(const std::string& id, IHolder& cell) {
  const auto bubble = std::make_shared<IngameItemData>(id);
  bubble->ITEM_STATUS = ITEM_STATUS::DOUBLE_BUBBLE;
  bubble->BubbleTimeStamp = Clock::Now();
  BoardController->SpawnItemController(bubble, cell, GetNode().Position());
  Send(RuxMessageType::OnItemSpawned, id, ITEM_STATUS::DOUBLE_BUBBLE);
  PlaySound("sfx_bubble_spawn");
}

}  // namespace tavora
