/*
 * Keeps the view of a board item in step with its record. SetUpData binds the view to a new record
 * and clears what the last one left behind, while ReSetUpData redraws the same record after a
 * change of status. From there the status picks the picture, the overlay and the clocks, which are
 * borrowed from a pool and go back through ReleaseClocks. Turning into another item waits for the
 * end of the frame and then runs SetUpData with a fresh record. OnRemove undoes these ties, so
 * that the view can serve again.
 */
#include "board/items/base_item_controller.h"

#include "board/grid/board_controller.h"
#include "board/items/effect_item_controller.h"
#include "board/items/item_clocks.h"
#include "board/items/item_ids.h"
#include "engine/ui/image.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/resource_helper.h"
#include "foundation/core/smart_pool.h"
#include "foundation/data/data_controller.h"
#include "progression/orders/daily_tasks_manager.h"

namespace tavora {
namespace {

// Entries of `ResourceHelper::itemStaus`.
constexpr int kBubblePicture = 1, kCobwebPicture = 2, kFirstCartonPicture = 3, kCartonPictures = 3;
constexpr float kCobwebAlpha = 0.5f;

template <class Clock>
Clock& TakeClock(Ref<Clock>& clock, const Template& recipe, Node& view) {
  // A clock the view already has is kept, so a repeated ReSetUpData does not pile up further ones.
  if (!clock) clock = SmartPool::Instance().Spawn(recipe, view).Get<Clock>();
  return *clock;
}

template <class Clock>
void ReturnClock(Ref<Clock>& clock) {
  // The reference is emptied as the clock is handed back, so a second call finds nothing to
  // return.
  if (clock) SmartPool::Instance().Despawn(std::exchange(clock, nullptr)->GetNode());
}

}  // namespace

void BaseItemController::SetBoadController() {
  if (!BoardController) BoardController = ResourceHelper::Instance().BoardController;
}

void BaseItemController::SetUpData(ItemRecord record) {
  SetBoadController();
  // The clocks and the timer still belong to the old record and must go before itemData is
  // replaced.
  ReleaseClocks();
  EffectItemController->Clear();
  WatchingAdsBubble = isChange2OtherItem = IsDropInventory = false;
  itemData = std::move(record);
  itemDataBase = GetItemDataBase(itemData->ID);
  GetNode().name = itemData->ID;
  // A bubble may burst under the finger; the cells below must go on hearing the pointer.
  GetNode().blocksRaycasts = !IsDragged();
  ReSetUpData();
}

void BaseItemController::ReSetUpData() {
  settingUp = true;
  EffectItemController->SetActiveCanOpenChest(false);
  SetUpItemStatus();
  // The parent may be something other than a cell, and then there is none to tell.
  if (auto* cell = GetNode().Parent()->Get<IHolder>()) cell->SetIItem(this);
  if (isSource) CheckCanDropItem();
  CheckTaskComplete();
  if (itemDataBase->ItemType == item_kind::kChest) ShowChestMarker();
  settingUp = false;
}

void BaseItemController::ShowChestMarker() {
  // A chest invites opening only if it is free and still closed, and no other chest is being
  // unlocked at the time.
  const bool canOpen = itemData->IsFree() && itemData->UnlockStart == IngameItemData::kClosed &&
                       Store().GetGameData().CurrentUnlockChest.empty();
  EffectItemController->SetActiveCanOpenChest(canOpen);
  SetActiveItemEff(ITEM_EFFECT::goOpenMe, canOpen && !ResourceHelper::Instance().IsDoneTask0_1_12);
}

void BaseItemController::SetUpItemStatus() {
  // Resets the animation, scale and tint first, because the view may last have shown an item with
  // a different status.
  EffectItemController->PlayAnimationDefault();
  ImgEffect->GetNode().SetActive(!itemData->IsFree());
  Icon->SetEnabled(true);
  Icon->GetNode().scale = Vec2{1};
  Icon->grey = itemData->ITEM_STATUS == ITEM_STATUS::COBWEBBED;
  // Has to be settled before the switch, as SetUpClocks relies on it to choose the clocks.
  isSource = itemData->IsFree() && itemDataBase->CanDropItem();
  switch (itemData->ITEM_STATUS) {
    case ITEM_STATUS::NONE:
      return SetUpItemStatusNone();
    case ITEM_STATUS::DOUBLE_BUBBLE:
      return SetUpBubble();
    case ITEM_STATUS::COBWEBBED:
      SetIcon();
      return ShowOverlay(kCobwebPicture, kCobwebAlpha);
    default:
      // Any other status hides the item behind a carton. The picture is one of the three entries
      // from 3 on, drawn anew at each setup, so it may change when the view is refreshed.
      Icon->SetEnabled(false);
      return ShowOverlay(kFirstCartonPicture + LookRng().Range(0, kCartonPictures), 1);
  }
}

void BaseItemController::SetUpItemStatusNone() {
  SetIcon();
  SetUpClocks();
  SetActiveItemEff(ITEM_EFFECT::effItemType4, ResourceHelper::Instance().CanEffectItemHightLightBlue(itemData->ID));
  EffectItemController->SetActiveMax(itemDataBase->MergeID == "0");
}

void BaseItemController::SetUpBubble() {
  SetIcon();
  ShowOverlay(kBubblePicture, 1);
  // A bubble whose time ran out while nobody watched bursts right here. It is not subscribed to
  // the timer, since it is about to become another item.
  if (IsBubbleDue()) return BurstBubble();
  EffectItemController->PlayAnimationItemBubble();
  GlobalTimer::Instance().SubcribeITimer(*this);
}

void BaseItemController::SetUpClocks() {
  const ResourceHelper& shared = ResourceHelper::Instance();
  // A chest that is past closed gets this clock even if it cannot drop anything yet.
  if (isSource || itemData->UnlockStart > IngameItemData::kClosed) {
    TakeClock(ItemSourceController, shared.pfItemSourceController, GetNode())
        .SetUpData(itemData, *itemDataBase, *EffectItemController);
    SetCurrentItemCandrop();
  }
  if (itemDataBase->HasSubDrops()) {
    // The stock is brought up to date first, because the clock set up next is given this record.
    itemData->SetCurrentSubTypeItemCandrop(*itemDataBase);
    TakeClock(SubTypeController, shared.pfSubTypeController, GetNode())
        .SetUpData(itemData, *itemDataBase, *EffectItemController, *BoardController);
    // ReSetUpData makes this check only for sources, so an item with nothing but sub-drops needs
    // it here.
    CheckCanDropItem();
  }
  // Items without anything to time stay off the global timer.
  if (isSource || itemDataBase->HasSubDrops() || itemData->UnlockStart == IngameItemData::kOpening)
    GlobalTimer::Instance().SubcribeITimer(*this);
}

void BaseItemController::ReleaseClocks() {
  GlobalTimer::Instance().UnSubcribeITimer(*this);
  ReturnClock(ItemSourceController);
  ReturnClock(SubTypeController);
}

void BaseItemController::SetIcon() {
  const std::string& key = itemDataBase->IconID.empty() ? itemData->ID : itemDataBase->IconID;
  const bool wantsSkeleton = key.find("spine") != std::string::npos;
  // The skeleton takes the place of the icon, which is emptied and made transparent so that the
  // two do not overlap.
  if (wantsSkeleton && EffectItemController->SpawnSkeletonGraphic(itemData->ID)) {
    Icon->SetSprite("");
    Icon->color = kClear;
    return;
  }
  // An item whose skeleton is missing shows its own picture rather than nothing.
  Icon->SetSprite("icon_" + (wantsSkeleton ? itemData->ID : key));
  // Undoes the transparency that an earlier skeleton may have left on this icon.
  Icon->color = kWhite;
  Icon->SetNativeSize();
}

void BaseItemController::ShowOverlay(int picture, float alpha) {
  ImgEffect->SetSprite(ResourceHelper::Instance().itemStaus.at(picture));
  ImgEffect->color = kWhite.WithAlpha(alpha);
  ImgEffect->SetNativeSize();
}

// A bubble comes first, then a filled main stock, then a filled sub-stock. An item with both
// stocks filled plays the animation of the main one.
void BaseItemController::PlayRestingAnimation() {
  if (itemData->IsBubble()) return EffectItemController->PlayAnimationItemBubble();
  if (ItemSourceController && itemData->CurrentItemCandrop > 0)
    return EffectItemController->PlayAnimationItemTouchIdle();
  if (SubTypeController && itemData->CurrentSubTypeItemCandrop > 0)
    return EffectItemController->PlayAnimationItemMergeOn();
  EffectItemController->PlayAnimationDefault();
}

// Works from the record outwards: first the clocks and the board's data, then selection, drag and
// cell, and last what still runs on the node. itemData has to stay set throughout, since several
// steps read it.
void BaseItemController::OnRemove() {
  ReleaseClocks();
  BoardController->RemoveIngameItemData(itemData);
  BoardController->RemoveItemController(*this);
  BoardController->ReSetCanMerge(*this);
  BoardController->StopMergePreview(*this);
  // The view will show another item, which is neither selected nor dragged.
  if (IsDragged()) BoardController->CurrentMoveItem = nullptr;
  if (BoardController->CurrentSelectedItem.Get() == this) BoardController->CurrentSelectedItem = nullptr;
  Store().CheckCurrentUnlockChest(itemData->InstanceID);
  if (IHolder* cell = BoardController->GetItemHolder(Point())) cell->SetIItem(nullptr);
  // Also drops a change into another item that was still waiting for the end of the frame.
  CancelInvokes();
  EndGlide();
  tween::Kill(GetNode());
  EffectItemController->Clear();
}

// The view may get another record before the frame ends, and then the action is skipped. The
// capture keeps the old record alive, so a new one cannot turn up at the same address and pass for
// it.
void BaseItemController::AtEndOfFrame(Action action) {
  Invoke(EndOfFrame(), [this, record = itemData, action = std::move(action)] {
    if (itemData == record) action();
  });
}

void BaseItemController::Change2OtherItem(const std::string& id, bool saveData) {
  if (isChange2OtherItem || !BoardController->IsInGamePlay()) return;
  // Stays set until SetUpData binds the replacement, so further requests in the same frame are
  // ignored and the first one wins.
  isChange2OtherItem = true;
  BoardController->CheckKillCanMergeAnimation(*this);
  EffectItemController->PlayAnimationDefault();
  EffectItemController->HideAllEffect();
  // Put off because the request can come from the middle of a setup, as with a bubble found due.
  // That setup finishes on the old record before the record is exchanged.
  AtEndOfFrame([this, id, saveData] { ReplaceRecord(id, saveData); });
}

void BaseItemController::ReplaceRecord(const std::string& id, bool saveData) {
  const auto replacement = std::make_shared<IngameItemData>(id, Point());
  // The old record leaves before the new one enters, so the board's data does not hold two items
  // for one cell.
  BoardController->RemoveIngameItemData(itemData);
  BoardController->AddIngameItemData(replacement);
  BoardController->ReSetCanMerge(*this);
  SetUpData(replacement);
  DOSpawnAnimation();
  // A selected item is selected again, so that the info bar shows the new record and not the one
  // just removed.
  if (BoardController->CurrentSelectedItem.Get() == this) OnReSelectItem();
  if (saveData) Store().SaveData(false);
  Send(RuxMessageType::OnItemOnBoardChange);
}

bool BaseItemController::IsBubbleDue() const {
  return SecondsBetween(itemData->BubbleTimeStamp, Clock::Now()) >= kBubbleSeconds;
}

void BaseItemController::BurstBubble() {
  // Called while itemData is still the bubble; the coins replace it only at the end of the frame.
  OnBubbleBurst();
  Change2OtherItem(item_id::kCoinStack, false);
}

// Opens a carton by one step only: the item comes out cobwebbed, not free. Another status is left
// alone, and as the record stays the same, ReSetUpData is enough.
void BaseItemController::UnLockSealCarton() {
  if (itemData->ITEM_STATUS != ITEM_STATUS::SEAL_CARTON) return;
  itemData->ITEM_STATUS = ITEM_STATUS::COBWEBBED;
  ReSetUpData();
  DOSpawnAnimation();
}

void BaseItemController::OnReSelectItem() {
  // Selecting the same item again skips the deselection but still refreshes the info bar.
  if (BoardController->CurrentSelectedItem.Get() != this) BoardController->OnDeselectCurrentItem();
  EffectItemController->SetActiveSelecting(true);
  BoardController->CurrentSelectedItem = this;
  BoardController->OnShowInfo(itemData);
}

void BaseItemController::OnDeselectItem() { EffectItemController->SetActiveSelecting(false); }

void BaseItemController::CheckTaskComplete() {
  if (!itemData->IsFree()) return;
  const bool ordered = Store().TaskConditionContainItem(itemData->ID);
  EffectItemController->SetActiveTaskComplete(ordered);
  // An order goes before the daily tasks, which are asked only when no order wants the item.
  if (ordered) return;
  EffectItemController->SetActiveDailyTaskComplete(
      DailyTasksManager::Instance().DailyTaskConditionContainItem(itemData->ID));
}

bool BaseItemController::TaskRequired() const { return EffectItemController->TaskRequired(); }

bool BaseItemController::DailyGameTaskRequired() const { return EffectItemController->DailyGameTaskRequired(); }

void BaseItemController::SetActiveItemEff(ITEM_EFFECT effect, bool active) {
  EffectItemController->SetActiveItemEff(effect, active);
}

void BaseItemController::SetEnableCanOpenChest(bool active) {
  // The caller's wish counts only for a free item; a bubble or a cobwebbed chest stays unmarked.
  EffectItemController->SetEnableCanOpenChest(active && itemData->IsFree(), itemData->UnlockStart);
}

void BaseItemController::DOSpawnAnimation() { EffectItemController->DOSpawnAnimation(); }

void BaseItemController::DoAddTimeAnimation(float percent) { EffectItemController->ShowClock(percent, true); }

}  // namespace tavora
