/*
 * Builds the list for one item: its producers, the levels of its chain and its drops, each kind
 * under a parent node of its own. Spawn opens a new panel and OnShow fills it through SetUpData,
 * which can also refill an open one because it empties the parents first. Panels can stack, and
 * the count in UIController sets a new one's sorting order, so OnHide has to take its own share
 * back.
 */
#include "board/panels/list_item_info_panel_controller.h"

#include "board/inventory/inventory_item_controller.h"
#include "board/items/item_data_base.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/display_item.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/ui_controller.h"

namespace tavora {
namespace {

constexpr const char* kUnseen = "QuestionMask";

// Generators too, or a hen would never say that it lays eggs.
bool ListsDrops(const ItemDataBase& item) { return !item.DropItem.empty(); }

}  // namespace

void ListItemInfoItemController::SetUpData(const std::string& iid, const std::string& index, bool ShowNext) {
  GetNode().Get<DisplayItem>()->SetUpData("icon_" + iid, iid, index, true);
  goNext->SetActive(ShowNext);
}

void ListItemInfoItemController::SetUpData(const std::string& iid, const std::string& index, bool ShowNext,
                                           bool showSubObject) {
  GetNode().Get<DisplayItem>()->SetUpData("icon_" + iid, iid, index, showSubObject, true, false);
  goNext->SetActive(ShowNext);
}

void ListItemInfoPanelController::Spawn(const Template& recipe, const std::string& itemID) {
  // Tested before Instantiate, so an unknown id leaves neither an empty panel nor a raised count.
  if (!Store().GetItemDataBase(itemID)) return;
  auto& panel = Instantiate<ListItemInfoPanelController>(recipe);
  panel.OnShow(itemID);
  UIController& ui = UIController::Instance();
  // Read before this panel is counted: with two lists open it adds 2.
  panel.GetNode().canvas->sortingOrder += ui.countListItem;
  ui.CountListItem(1);
}

void ListItemInfoPanelController::OnShow(const std::string& ID) {
  GetNode().SetActive(true);
  SetUpData(ID);
  scroll->SetOffset(0);
}

void ListItemInfoPanelController::SetUpData(const std::string& IDItem) {
  const ItemDataBase* item = Store().GetItemDataBase(IDItem);
  if (!item) return;
  Id = IDItem;
  title->SetKey("name_" + Id);
  for (const Ref<Node>& cells : {TaskContent, TaskContentType6, Source}) cells->DestroyChildren();
  // An item whose chain is not on record stands alone.
  const KeyValueMaxLevel* chain = Store().GetInfoMaxLevel(item->ItemTypeID);
  AddProducers(chain ? chain->Source : "");
  // Without a chain the item's own id is the whole list, so it appears as level 1.
  AddLevels(Split(chain ? chain->Value : Id, ','), Store().GetCurrentUnlockItemLevel(item->ItemTypeID));
  TaskContentType6->Parent()->SetActive(ListsDrops(*item));
  if (ListsDrops(*item)) AddDrops(*item);
}

void ListItemInfoPanelController::AddProducers(const std::string& producers) {
  Source->Parent()->SetActive(!producers.empty());
  if (producers.empty()) return;
  for (const std::string& id : Split(producers, ',')) {
    auto& card = Instantiate<DisplayItem>(producerTemplate, *Source);
    if (const ItemDataBase* item = Store().GetItemDataBase(id))
      card.SetUpData("icon_" + id, id, Tr("txt_level_short", {std::to_string(item->ItemLevel)}), true, true, false);
    else
      card.SetUpData("icon_" + id, id, "", false);
  }
}

void ListItemInfoPanelController::AddLevels(const std::vector<std::string>& ids, int highestSeen) {
  int level = 0;
  for (const std::string& id : ids) {
    ++level;
    const std::string label = ShowIDS ? id : std::to_string(level);
    // No arrow at the end of a row or after the last level: with six levels, cells 1, 2, 3 and 5
    // have one, 4 and 6 do not.
    const bool leadsOn = level % kCellsPerRow != 0 && level < std::ssize(ids);
    auto& cell = Instantiate<ListItemInfoItemController>(pfInfoItem, *TaskContent);
    // The item asked about is shown even above the highest level seen: with highestSeen 3 and the
    // item at level 5, levels 4 and 6 are masked and 5 is not.
    if (id == Id)
      cell.SetUpData(id, label, leadsOn, true);
    else
      cell.SetUpData(level > highestSeen ? kUnseen : id, label, leadsOn);
  }
}

void ListItemInfoPanelController::AddDrops(const ItemDataBase& source) {
  for (const KeyValue& drop : source.DropItem)
    Instantiate<InventoryItemController>(pfInfoItem1, *TaskContentType6)
        .SetUpData(drop.Key, source.ItemType == item_kind::kCobwebSource);
}

void ListItemInfoPanelController::OnHide() {
  // A close that ClosePopup turns down must not lower the count, or later panels would sort too
  // low.
  if (!ClosePopup(GetNode(), kSlowCloseSeconds)) return;
  UIController::Instance().CountListItem(-1);
}

}  // namespace tavora
