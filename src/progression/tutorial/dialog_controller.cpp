/*
 * Shows tutorial text in panels addressed by a number in a broadcast message. Each box subscribes
 * as it wakes; a message of its own type opens or refreshes it, and one of another type closes it.
 * The base class handles opening, closing and text, then hands the payload to the subclass for
 * portraits and motion.
 */
#include "progression/tutorial/dialog_controller.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/utils.h"

namespace tavora {
namespace {

constexpr float kBumpScale = 1.01f, kBumpSeconds = 0.15f;

// The clip depends on the old status and visibility, so both are read before being overwritten.
// Speaking to Listening plays NPC1Listen, a hidden node to Listening plays NPC1AppearListen, and a
// repeated Listening plays nothing.
void MoveSpeaker(Node& speaker, Animator& animator, SpeakerStatus& current, SpeakerStatus status) {
  const SpeakerStatus before = std::exchange(current, status);
  const bool wasShowing = speaker.ActiveSelf();
  speaker.SetActive(status != SpeakerStatus::Hidden);
  if (status == SpeakerStatus::Speaking) return animator.Play("NPC1Appear");
  if (status != SpeakerStatus::Listening) return;
  if (!wasShowing) return animator.Play("NPC1AppearListen");
  if (before != SpeakerStatus::Listening) animator.Play("NPC1Listen");
}

}  // namespace

void DialogBox::Awake() {
  dialogPanel->SetActive(false);
  MessageManager::Instance().AddSubcriber(RuxMessageType::TutorialDialog, *this);
}

void DialogBox::Handle(const Message& message) {
  const auto& payload = message.Get<TutorialDialogPayload>();
  // No box has this type, so the branch below still closes an open panel.
  if (payload.dialogType == TutorialDialogPayload::kHideForGood)
    MessageManager::Instance().RemoveSubcriber(RuxMessageType::TutorialDialog, *this);
  if (payload.dialogType != dialogType) {
    if (dialogPanel->ActiveSelf() && !closing) StartRoutine(HideDialog());
    return;
  }
  // A close that is under way would hide the new text.
  StopAllRoutines();
  // A box caught halfway through closing counts as not showing, and so plays Appear again.
  const bool wasShowing = !std::exchange(closing, false) && dialogPanel->ActiveSelf();
  dialogPanel->SetActive(true);
  if (!wasShowing) animator->Play("Appear");
  dialog->SetText(payload.text);
  Show(payload, wasShowing);
}

Routine DialogBox::HideDialog() {
  closing = true;
  animator->Play("Disappear");
  // Gives the animator a frame to enter Disappear before its length is read. The wait is in real
  // time because a step may have stopped the game's clock.
  co_await NextFrame();
  co_await RealSeconds(animator->CurrentLength());
  dialogPanel->SetActive(false);
  closing = false;
}

bool DialogBox::SetImage(Image& image, const std::string& imgName) const {
  const bool known = !imgName.empty() && Contains(sprNPC, imgName);
  if (!sprNPC.empty()) image.SetSprite(known ? imgName : sprNPC.front());
  return known;
}

void DialogController::Show(const TutorialDialogPayload& payload, bool wasShowing) {
  if (payload.npcImage) SetNPCImage(*payload.npcImage);
  if (!wasShowing) return;
  Node& box = dialogPanel->Child(0);
  // A bump cut short leaves the scale between 1 and 1.01, and the next would start from there.
  tween::Kill(box);
  box.scale = Vec2{1};
  tween::Scale(box, kBumpScale, kBumpSeconds).SetLoops(2, true).InRealTime();
}

void ConversationDialogController::SetNPC1Image(const std::string& imgName) {
  if (SetImage(*NPCImage1, imgName)) NPCImage1_off->SetSprite(imgName);
}

void ConversationDialogController::SetNPC2Image(const std::string& imgName) {
  if (SetImage(*NPCImage2, imgName)) NPCImage2_off->SetSprite(imgName);
}

void ConversationDialogController::Show(const TutorialDialogPayload& payload, bool /*wasShowing*/) {
  LogInfo("ConversationDialogController {}", payload.text);
  if (const auto& first = payload.speaker1) {
    MoveSpeaker(*goNPC1, *aniNPC1, currentStateNPC1, first->status);
    if (first->status != SpeakerStatus::Hidden) SetNPC1Image(first->image);
  }
  // An absent second speaker becomes a Hidden one, whereas an absent first speaker keeps its
  // present state.
  const auto second = payload.speaker2.value_or(TutorialDialogPayload::Speaker{});
  MoveSpeaker(*goNPC2, *aniNPC2, currentStateNPC2, second.status);
  if (second.status != SpeakerStatus::Hidden) SetNPC2Image(second.image);
}

void HideTutorialDialog::OnEnable() {
  Send(RuxMessageType::TutorialDialog, TutorialDialogPayload{.dialogType = dialogId});
}

}  // namespace tavora
