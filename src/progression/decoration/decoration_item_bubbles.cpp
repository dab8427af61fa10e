/*
 * Drives the two bubbles of a piece and the long press that opens its skin panel. The task bubble
 * follows the orders of the player's level, the decoration bubble the skins owned and the gold at
 * hand. A completed press ends in `OnClickRenovateBtn`, which hands over to the panel. Taps and
 * presses have separate time stamps, and each filters out quick repeats of its own kind.
 */
#include "engine/engine.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/decoration_item.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/decoration/menu_decoration_state.h"
#include "progression/decoration/restaurant_camera.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

constexpr float kFocusedBubbleSeconds = 1;
constexpr float kTutorialBubbleSeconds = 2;
constexpr double kLeastTapGap = 0.1;
constexpr Vec2 kHoldMarkerLift{0, 0.25f};

}  // namespace

// Bubbles.

DecorationItem::TaskIconState DecorationItem::CurrentTaskIconState() const {
  const PlayerLevelData* level = Store().GetPlayerLevelData(Store().Level());
  // A level names one piece, so with "1_112_1" only piece 112 shows its task bubble. A name
  // without an id matches none.
  if (!level || FurnitureName(level->FunitureID).id != id) return TaskIconState::None;
  return AreLevelOrdersDone() ? TaskIconState::OrdersDone : TaskIconState::OrdersOpen;
}

Routine DecorationItem::Init(int furnitureId) {
  if (!shouldShowTaskBubble) co_return;
  taskIconState = CurrentTaskIconState();
  // Read before `SetActive`, after which it could not be told whether the bubble is only now
  // appearing.
  const bool wasVisible = taskBubble->ActiveSelf();
  taskBubble->SetActive(taskIconState != TaskIconState::None);
  if (taskIconState == TaskIconState::OrdersDone) {
    PlayOnTaskBubble("TaskComplete");
  } else if (furnitureId == id) {
    PlayOnTaskBubble("TaskComplete");
    co_await Seconds(kFocusedBubbleSeconds);
    PlayOnTaskBubble("Idle");
  } else {
    PlayOnTaskBubble(wasVisible ? "Idle" : "RandomDelay");
  }
}

Routine DecorationItem::ShowAnimation10000000Tutorial() {
  PlayOnTaskBubble("TaskComplete");
  co_await Seconds(kTutorialBubbleSeconds);
  PlayOnTaskBubble("Idle");
}

void DecorationItem::PlayOnTaskBubble(const char* state) {
  // Routines call this after a wait, when the bubble may have been hidden in the meantime.
  if (taskBubble->ActiveSelf()) taskBubble->GetInChildren<Animator>()->Play(state);
}

void DecorationItem::ShowDecorationBubble() {
  const DecorationDataController& furniture = DecorationDataController::Instance();
  const auto state = furniture.GetDecorationState(id);
  if (!state) return;
  int owned = 0;
  bool affordable = false;
  for (int index = 0; index < state->SkinCount(); ++index) {
    owned += state->CanApplySkin(index);
    affordable |= state->IsLocked(index) && furniture.GetDecorationData(id).PriceOf(index) <= Store().Gold();
  }
  decorationBubble->SetActive(skin != kWornSkin);
  affordableMarker->SetActive(affordable);
  // The worn skin counts on neither side: entries {0, 1, 0, -1} show "2/3".
  ownedText->SetText(fmt::format("{}/{}", owned, state->SkinCount() - 1));
}

bool DecorationItem::AcceptTap() {
  if (Time().now - btnTimeStamp < kLeastTapGap) return false;
  // Only an accepted tap moves the stamp, so steady fast tapping still gets through from time to
  // time instead of being blocked throughout.
  btnTimeStamp = Time().now;
  return true;
}

void DecorationItem::OnClickTaskBtn() {
  if (!AcceptTap()) return;
  PlayOnTaskBubble("Idle");
  CharacterAI::Instance().Focus(*taskBubble);
  if (auto* topBar = FindInScenes<TopBarController>()) topBar->OnClickLevelBtn();
}

void DecorationItem::OnClickRenovateBtn() {
  if (!AcceptTap()) return;
  const Ref panel = FindInScenes<DecorationSkinPanel>(true);
  // One piece at a time: another's preview would be left standing.
  if (panel->ActiveAndEnabled()) return;
  CameraFurnitureFocus::Instance().Focus(GetNode());
  CharacterAI::Instance().Focus(*taskBubble);
  // Has to be found out before `ChangeState` leaves the current state; the panel uses it to pick
  // the state it returns to.
  const bool shouldBackDecoration = FindInScenes<MenuDecorationState>() != nullptr;
  panel->Machine().ChangeState(DecorationSkinPanel::kStateName);
  panel->Init(id, shouldBackDecoration);
  SetFocus(true);
}

// The long press.

void DecorationItem::OnSelect(const Finger& finger) {
  currentFinger = finger;
  // A press within `holdTrigger` of the last press or release is ignored. With 0.5 seconds and a
  // release at 10.0, a press at 10.3 does nothing and one at 10.6 starts a hold.
  if (isSelected || Time().now - timeStamp <= holdTrigger) return;
  isSelected = true;
  timeStamp = Time().now;
}

void DecorationItem::OnDeselected() {
  EndHold();
  timeStamp = Time().now;
}

void DecorationItem::Update() {
  if (!isSelected) return;
  const double held = Time().now - timeStamp;
  // With the default times the marker appears after 0.5 seconds and the panel opens after 1.5. The
  // hold is ended first, or the next frame would ask for the panel again.
  if (held > holdDuration) {
    EndHold();
    OnClickRenovateBtn();
  } else if (held > holdTrigger && !activeFingerHold) {
    activeFingerHold = Instantiate(fingerHoldTemplate);
    activeFingerHold->SetPosition(currentFinger.WorldPosition() + kHoldMarkerLift);
  }
}

void DecorationItem::EndHold() {
  isSelected = false;
  if (activeFingerHold) activeFingerHold->Destroy();
}

}  // namespace tavora
