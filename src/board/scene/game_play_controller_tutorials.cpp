/*
 * Decides which tutorials a newly spawned item brings. Some depend on the item's id, while the
 * inventory's depends on the whole board: it needs a full board, no possible merge and at least
 * one item that may be stored. The test for such an item is shared with
 * GetAnItemCanDropIntoInventory, so the tutorial does not start without an item to pick.
 */
#include "board/inventory/inventory_holder.h"
#include "board/items/item_ids.h"
#include "board/scene/game_play_controller.h"
#include "board/scene/tutorial_ids.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/tutorial_start.h"

namespace tavora {
namespace {

constexpr const char* kInventoryTutorial = "20000000";
// The tutorial of each has the item's id.
constexpr std::array<std::string_view, 5> kItemsWithTutorial{item_id::kCoinStack, item_id::kMastersChest,
                                                             item_id::kHourglass, item_id::kEnergyJar, "207_7_1"};

}  // namespace

void GamePlayController::StartTutorialsFor(const IngameItemData& iid) {
  // Waits for the queue's tutorial, and stops searching the board once the inventory's own is
  // done.
  if (!Store().IsDoneTutorial(kInventoryTutorial) && Store().IsDoneTutorial(kQueueTutorial))
    CheckPassiveInventoryTutorial();
  if (Contains(kItemsWithTutorial, iid.ID)) StartTutorialOnce(iid.ID);
  // This one marks itself done.
  if (iid.IsBubble() && iid.ID == item_id::kTimeSkipBubble && !Store().IsDoneTutorial(kBubbleTutorial))
    if (const Template tutorial = TutorialTemplate(kBubbleTutorial)) Instantiate(tutorial);
}

void GamePlayController::Spawn202_4_5() { StartTutorialOnce(item_id::kEnergyJar); }

bool GamePlayController::CanDropIntoInventory(const IItem& item) const {
  return item.GetIngameItemData()->IsFree() && item.GetItemDataBase()->ItemType == item_kind::kPlain &&
         !item.TaskRequired() && !IsHinted(item);
}

IItem* GamePlayController::GetAnItemCanDropIntoInventory() const {
  for (const Ref<IItem>& view : ItemControllers)
    if (CanDropIntoInventory(*view)) return view.Get();
  return nullptr;
}

void GamePlayController::CheckPassiveInventoryTutorial() {
  // One view for each of the MaxX * MaxY cells means that the board is full.
  if (!Store().CanPutItemInInventory() || std::ssize(ItemControllers) != MaxX * MaxY) return;
  // Searches again, so that icCanMerge1 answers for the board as it is now and not as of the last
  // timed check.
  HardKillCanMerge();
  CheckCanMerge();
  if (icCanMerge1) return;
  const auto storable =
      std::ranges::count_if(ItemControllers, [this](const Ref<IItem>& view) { return CanDropIntoInventory(*view); });
  if (storable == 0) return;
  LogInfo("Need sthm in to inventory: {}", storable);
  // Locked on a real start only, or the inventory button would stop answering with no tutorial on
  // screen.
  if (StartTutorialOnce(kInventoryTutorial)) BtnInventory->Get<InventoryHolder>()->CanClick = false;
}

}  // namespace tavora
