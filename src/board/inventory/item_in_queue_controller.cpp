/*
 * Shows one queued reward, puts it on a free cell when tapped, and points a hand at itself on low
 * levels. OnClick uses the button up, while HintLoop runs from Start and shares the action flag
 * with Update, which hides the hand as soon as hints are suppressed.
 */
#include "board/inventory/item_in_queue_controller.h"

#include "board/scene/game_play_controller.h"
#include "board/scene/game_play_state.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/display_item.h"

namespace tavora {
namespace {

constexpr int kSteadyHandLevel = 3, kLastBlinkingLevel = 4, kLastHintLevel = 5;
constexpr float kHandPauseSeconds = 5, kHandSeconds = 2;
constexpr float kAnnounceDelay = 0.06f;

// Holds its own copy of the id, since the button is on its way out by the time the message is
// sent.
Routine AnnounceSpawn(std::string id) {
  co_await RealSeconds(kAnnounceDelay);
  Send(RuxMessageType::OnItemSpawned, id, ITEM_STATUS::NONE);
}

bool IsHintSuppressed() { return GamePlayState::Instance().IsLoopTutorialIgnored(); }

}  // namespace

void ItemInQueueController::SetUpData(ItemRecord record) {
  iid = std::move(record);
  GetNode().Get<DisplayItem>()->SetUpData("icon_" + iid->ID, iid->ID, "", true);
  UpDateNumber();
}

void ItemInQueueController::UpDateNumber() {
  txtNumber->SetText(Store().CountItemInQueue());
  notification->SetActive(Store().CountItemInQueue() > 1);
}

void ItemInQueueController::OnClick() {
  // A second tap can arrive before the node is really gone; it must not take the item from the
  // queue again.
  if (GetNode().BeingDestroyed()) return;
  GamePlayController& board = GamePlayController::Instance();
  IHolder* cell = board.GetRandomEmptyItemHolder();
  if (!cell) return GamePlayState::Instance().ShowNotification(Tr("txt_board_full"));
  board.goInQueue = nullptr;
  Store().RemoveItemInQueue(iid);
  GetNode().Destroy();
  board.SpawnItemController(iid, *cell, GetNode().Center());
  // Run by the world and not by this component, whose node has just been destroyed.
  World::Current().RunAsync(AnnounceSpawn(iid->ID));
}

void ItemInQueueController::SetHandTutOff() { goHand->SetActive(false); }

Routine ItemInQueueController::HintLoop() {
  GamePlayController& board = GamePlayController::Instance();
  action = Store().Level() <= kLastHintLevel;
  // On level 3 the hand stays on without a loop. The action flag is already set, so Update can
  // still hide it.
  if (Store().Level() == kSteadyHandLevel) {
    goHand->SetActive(true);
    co_return;
  }
  while (action) {
    co_await Seconds(kHandPauseSeconds);
    // While the board is full a tap would be refused, so the hand does not invite one.
    if (board.GetRandomEmptyItemHolder()) {
      // Levels up to 4 see the hand for 2 seconds after each pause of 5. On level 5 the loop runs
      // on but keeps it hidden.
      goHand->SetActive(!IsHintSuppressed() && Store().Level() <= kLastBlinkingLevel);
      co_await Seconds(kHandSeconds);
      SetHandTutOff();
    }
    action = Store().Level() <= kLastHintLevel;
  }
}

void ItemInQueueController::Update() {
  if (action && IsHintSuppressed()) SetHandTutOff();
}

}  // namespace tavora
