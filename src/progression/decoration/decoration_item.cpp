/*
 * Shows one piece of furniture and swaps its skin when messages ask for it. `Handle` receives
 * them; a skin change first moves the camera, waits in `HandleFurnitureFocus` and ends in
 * `ChangeSkin` and `ShowSkin`. These routines can overlap, so what they share lives in members:
 * `wantedSkin` and `wantsAppear` hold the latest request, and `swapCount` tells a routine that a
 * newer swap has overtaken it. Press handlers sit on the skin's own node and are attached anew
 * with each skin.
 */
#include "progression/decoration/decoration_item.h"

#include "engine/anim/particles.h"
#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/decoration_data_controller.h"
#include "progression/decoration/restaurant_camera.h"

namespace tavora {
namespace {

using enum RuxMessageType;

constexpr int kFirstFurniture = 112;
// The menu board hangs so high that the camera has a point of its own for it.
constexpr int kMenuBoard = 106;
constexpr Vec2 kMenuBoardView{-3.87f, 3.15f};
constexpr float kSettleSeconds = 0.25f;
constexpr float kTilesLingerSeconds = 1;

}  // namespace

std::string DecorationItem::SkinAddress(int id, int skin) {
  // Piece 112 with skin 2 gives "Furniture/1_112_2".
  return fmt::format("Furniture/{}_{}_{}", RestaurantOf(id), id, skin);
}

void DecorationItem::Start() {
  StartRoutine(Init(kNoFurniture));
  if (decorationBubble) decorationBubble->SetActive(false);
  for (const RuxMessageType type :
       {OnChangeFurnitureSkin, OnDecorationStateEnable, OnDecorationStateDisable, OnTutorial10000000, ShowTaskPopUp,
        HideTaskPopUp, ActiveSelectSkin, OnFocusFurniture})
    MessageManager::Instance().AddSubcriber(type, *this);
  wantedSkin = SavedSkin();
  StartRoutine(ChangeSkin(wantedSkin, false));
}

void DecorationItem::Handle(const Message& message) {
  switch (message.type) {
    case OnChangeFurnitureSkin:
      StartRoutine(HandleFurnitureFocus(message.Get<ChangeFurnitureSkinPayload>()));
      break;
    case OnDecorationStateEnable:
      if (decorationBubble) ShowDecorationBubble();
      break;
    case OnDecorationStateDisable:
      if (decorationBubble) decorationBubble->SetActive(false);
      if (isFocus) SetFocus(false);
      break;
    case OnTutorial10000000:
      if (id == kFirstFurniture) StartRoutine(ShowAnimation10000000Tutorial());
      break;
    case ShowTaskPopUp:
      shouldShowTaskBubble = true;
      StartRoutine(Init(kNoFurniture));
      break;
    case HideTaskPopUp:
      shouldShowTaskBubble = false;
      taskBubble->SetActive(false);
      break;
    case ActiveSelectSkin:
      HandleActiveSelectSkin(message);
      break;
    case OnFocusFurniture:
      // The message is not checked for a piece: whichever one has its task bubble showing answers.
      if (!taskBubble->ActiveSelf()) break;
      CameraFurnitureFocus::Instance().Focus(*taskBubble);
      CharacterAI::Instance().Focus(*taskBubble);
      break;
    default:
      break;
  }
}

void DecorationItem::HandleActiveSelectSkin(const Message& message) {
  if (message.Get<int>() == id) OnClickRenovateBtn();
}

// Skins.

int DecorationItem::SavedSkin() const {
  const auto state = DecorationDataController::Instance().GetDecorationState(id);
  return state ? state->Skin() : kWornSkin;
}

Routine DecorationItem::HandleFurnitureFocus(ChangeFurnitureSkinPayload change) {
  if (change.furnitureId != id) {
    co_await Seconds(kSettleSeconds);
    // Passing the other piece's id lets `Init` refresh this bubble without the animation meant for
    // a focused piece.
    StartRoutine(Init(change.furnitureId));
    co_return;
  }
  CameraFurnitureFocus& camera = CameraFurnitureFocus::Instance();
  const float moveTime = camera.FocusPosition(id == kMenuBoard ? kMenuBoardView : taskBubble->Position());
  const bool onlyFocus = change.skin == ChangeFurnitureSkinPayload::kSavedSkin;
  // A plain focus turns the character to the piece and an applied skin starts the completion. A
  // preview, which names a skin but asks for no appearance, does neither.
  if (onlyFocus && !change.shouldPlayAppear) CharacterAI::Instance().Focus(*taskBubble);
  if (!onlyFocus && change.shouldPlayAppear)
    CharacterAI::Instance().OnDecorationCompleted(*taskBubble, moveTime, change.shouldFocusNextTask);
  NoteWantedSkin(change);
  co_await Seconds(moveTime + kSettleSeconds);
  if (change.shouldPlayAppear && wantedSkin == skin) CelebratePreviewedSkin();
  // Reads the members and not `change`, since a newer message may have come in during the wait.
  StartRoutine(ChangeSkin(wantedSkin, wantsAppear));
  StartRoutine(Init(id));
}

// The camera's glides differ in length, so an earlier message may be the last to finish waiting.
void DecorationItem::NoteWantedSkin(const ChangeFurnitureSkinPayload& change) {
  // Naming the worn skin outright is no request. A return to it comes through `kSavedSkin`, when
  // no skin is applied.
  if (change.skin == kWornSkin) return;
  const int asked = change.skin == ChangeFurnitureSkinPayload::kSavedSkin ? SavedSkin() : change.skin;
  // Keeps a pending appearance when a later message asks for the same skin. Say skin 2 is applied
  // and a plain focus arrives during the glide: it resolves to the saved 2, so the appearance
  // still plays. A preview of skin 3 would clear it.
  wantsAppear = change.shouldPlayAppear || (wantsAppear && asked == wantedSkin);
  wantedSkin = asked;
}

// A skin that is applied after its preview is in place already. Tiles stay put, since nothing lies under them.
void DecorationItem::CelebratePreviewedSkin() {
  const auto* animator = activeSkin->GetInChildren<Animator>();
  if (animator && animator->IsPlaying("Idle") && !activeSkin->GetInChildren<TiledSkin>()) PlayOnSkin("Appear");
}

Routine DecorationItem::ChangeSkin(int newSkin, bool shouldPlayAppear) {
  // `skin` starts at 0, the worn look, so without the test of `activeSkin` a piece not yet
  // renovated would not get its first node.
  if (newSkin == skin && activeSkin) co_return;
  skin = newSkin;
  // If a swap to skin 3 begins while one to skin 2 waits for its "Disappear", the count goes from
  // 1 to 2, say. The older routine still holds 1 and ends without showing anything.
  const int swap = ++swapCount;
  if (activeSkin && shouldPlayAppear) {
    PlayOnSkin("Disappear");
    for (ParticleSystem* particles : activeSkin->GetAllInChildren<ParticleSystem>()) particles->Play();
    if (!activeSkin->GetInChildren<TiledSkin>()) {
      co_await NextFrame();
      const Ref animator = activeSkin->GetInChildren<Animator>();
      if (animator && swap == swapCount) co_await Seconds(animator->CurrentLength());
    }
  }
  if (swap == swapCount) ShowSkin(shouldPlayAppear);
}

void DecorationItem::ShowSkin(bool shouldPlayAppear) {
  Template look = Assets().FindTemplate(SkinAddress(id, skin));
  if (!look) {
    LogWarning("Furniture {} has no skin {}", id, skin);
    look = Assets().FindTemplate(SkinAddress(id, kWornSkin));
  }
  if (activeSkin && shouldPlayAppear && activeSkin->GetInChildren<TiledSkin>())
    activeSkin->Destroy(kTilesLingerSeconds);
  else if (activeSkin)
    activeSkin->Destroy();
  // The press was made on the old skin, whose release may no longer arrive.
  EndHold();

  activeSkin = Instantiate(look, GetNode());
  PlayOnSkin(shouldPlayAppear ? "Appear" : "Idle");
  // The new node's animators have not been told of the focus, so a preview made while the panel is
  // open needs it passed on.
  SetFocus(isFocus);
  if (auto* selectable = activeSkin->GetInChildren<FingerSelectable>()) {
    selectable->onSelected.Subscribe(*this, [this](const Finger& finger) { OnSelect(finger); });
    selectable->onReleased.Subscribe(*this, [this](const Finger&) { OnDeselected(); });
  }
}

void DecorationItem::PlayOnSkin(const char* state) {
  for (Animator* animator : activeSkin->GetAllInChildren<Animator>()) {
    animator->SetEnabled(true);
    animator->Play(state);
  }
}

void DecorationItem::SetFocus(bool value) {
  isFocus = value;
  for (Animator* animator : activeSkin->GetAllInChildren<Animator>()) {
    animator->SetEnabled(true);
    animator->SetBool(IS_FOCUS, value);
  }
}

}  // namespace tavora
