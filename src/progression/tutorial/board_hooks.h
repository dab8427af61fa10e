// Hooks that sit on a dialog step of the board: they mark a target, and pass a tap on the tutorial's own button on to
// the real control under the dimming. One whose control is not there does nothing but end its step.
#pragma once

#include "board/items/ingame_item_data.h"
#include "engine/core/node.h"

namespace tavora {

struct IHolder;
struct IItem;

class BoardHook : public Component {
 protected:
  /// Ends the `GreetingTutorialState` on the same node.
  void EndStep();
};

/// Frames one cell and taps its item.
class ItemFocusTutorial : public BoardHook {
 public:
  Ref<Node> focusFrame, iteractBtn;

  void OnClickItem();

 protected:
  /// Null skips the step: at once when there is none from the start, else a frame later, once the board has settled.
  virtual IHolder* FindCell() const = 0;

 private:
  void Start() override { StartRoutine(Focus()); }
  Routine Focus();

  Ref<IHolder> activeHolder;
};

class MergeItemFocusTutorial : public ItemFocusTutorial {
 public:
  std::string itemId;

 private:
  IHolder* FindCell() const override;
};

class BubbleItemFocusTutorial : public ItemFocusTutorial {
  IHolder* FindCell() const override;
};

/// Puts markers on an item once it has landed.
class ItemMarkerTutorial : public BoardHook {
 public:
  std::string ItemID;
  std::vector<Ref<Node>> tfResetPosition;

 protected:
  /// Answers whether there is such an item.
  bool Mark(ITEM_STATUS status);
  /// Does nothing once the item has left the board.
  void TapItem();

 private:
  Routine ShowMarkers();
  IItem* Item() const;

  std::string instanceID;
};

class TapHereTutorial : public ItemMarkerTutorial {
 public:
  /// Selects the item and makes it act.
  void OnClickOnItem();
  void ResetIgnoreLoopTutorial();

 private:
  void Start() override { Mark(ITEM_STATUS::NONE); }
};

class BreakDoubleBubbleTutorial : public ItemMarkerTutorial {
 public:
  void OnSelectBubleClick() { TapItem(); }
  void OnBtnUnlockBubleClick();

 private:
  void Start() override;
};

class GetItemFromInventoryTutorial : public BoardHook {
 public:
  /// True in the tutorial that teaches the inventory, which is abandoned when that is empty.
  bool isGetItemFromInventoryTutorial = false;

  void OnBtnInventoryClick();
  void OnItemClick();
  void OnBtnUnlockChestClick();

 private:
  void Start() override;
};

/// Ends its step at the second press.
class QueueItemTutorial : public BoardHook {
 public:
  void OnClickQueueItem();

 private:
  void Start() override;

  int count = 0;
};

class RechargeTutorial : public BoardHook {
 public:
  void OnClickBtnRecharge();
  void OnClickBtnRechargeGem();
};

class ItemInformationTutorial : public Component {
 public:
  void OnClickOpenChest();
  void OnClickBreakBubble();
};

class MergeGamePlayTutorial : public Component {
 public:
  void OnClickTaskBtn();
  void OnClickInventoryBtn();
};

class ShowOrderInfoController : public Component {
 public:
  /// The first item that the first order asks for, or null.
  static Node* FirstOrderSlot();
  void OnShowOrderClick();

 private:
  void Start() override;
};

}  // namespace tavora
