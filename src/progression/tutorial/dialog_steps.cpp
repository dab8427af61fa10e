/*
 * Runs the talking, story and waiting steps of a tutorial. Entering a dialog step sends its text
 * to the boxes and may stop the game's clock; the player's action then restarts the clock, hides
 * the markers, and after a real-time delay moves the machine on. A flag cleared at each entry
 * keeps a double tap from advancing twice. Story pages keep their own flag and turn without a
 * delay.
 */
#include "progression/tutorial/dialog_steps.h"

#include "engine/engine.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/text_animations.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/orders/daily_mission_panel_controller.h"

namespace tavora {
namespace {

constexpr int kOrderInfoLevel = 2;

void OpenDailyMissions() {
  if (auto* button = FindInScenes<DailyMissionBtn>()) button->OnBtnClick();
}

void ClaimFirstMission() {
  auto* panel = FindInScenes<DailyMissionPanelController>();
  if (auto* row = panel ? panel->ShowFirstClaimable() : nullptr) row->OnBtnClaimClick();
}

}  // namespace

// The key doubles as the fallback text. An empty key sends nothing, so an open box stays as it is.
void DialogTutorialState::Say(const std::optional<std::string>& npcImage) const {
  if (key.empty()) return;
  Send(RuxMessageType::TutorialDialog,
       TutorialDialogPayload{.dialogType = dialogType, .text = TrOr(key, key), .npcImage = npcImage});
}

void DialogTutorialState::ShowChilds(bool shown) const {
  for (const Ref<Node>& child : childs) child->SetActive(shown);
}

void DialogTutorialState::OnClickChangeState() {
  if (std::exchange(hasClickChangeState, true)) return;
  Time().scale = 1;
  ShowChilds(false);
  StartRoutine(DelayChangeState());
  OnEnding();
}

Routine DialogTutorialState::DelayChangeState() {
  co_await RealSeconds(delay);
  GetNode().SetActive(false);
  // Set again because a tap made before delayPauseGame has run out leaves DelayPauseGame pending,
  // and it may stop the clock during the wait above.
  Time().scale = 1;
  Machine().Next();
}

void PausingTutorialState::OnEnable() {
  hasClickChangeState = false;
  Speak();
  // With a delay of 0.5 the game runs on for half a game second and then stops. That wait needs a
  // running clock, which is why a step restarts it before handing over.
  if (shouldPauseGame && delayPauseGame == 0)
    Time().scale = 0;
  else
    StartRoutine(DelayPauseGame());
  ShowChilds(true);
}

Routine PausingTutorialState::DelayPauseGame() {
  co_await Seconds(delayPauseGame);
  Time().scale = shouldPauseGame ? 0 : 1;
}

void GreetingTutorialState::OnEnding() {
  if (shouldShowTutOrder && Store().Level() == kOrderInfoLevel)
    StartTutorialOnce(kOrderInfoTutorial, pfTutShowOrderInfo);
}

// Unlike Say, this sends even with an empty key, so the speakers still change.
void ConversationTutorialState::Speak() const {
  using Speaker = TutorialDialogPayload::Speaker;
  Send(RuxMessageType::TutorialDialog, TutorialDialogPayload{.dialogType = dialogType,
                                                             .text = TrOr(key, key),
                                                             .speaker1 = Speaker{NPC1Status, npcImage1},
                                                             .speaker2 = Speaker{NPC2Status, npcImage2}});
}

void DailyMissionTutorialState::OnEnable() {
  hasClickChangeState = false;
  Say(npcImage);
}

void DailyMissionTutorialState::Start() {
  // The key selects the action as well as the text: "1" opens the missions, any other key claims.
  // Renaming it changes what the button does.
  interactBtn->onClick.Subscribe(*this, key == kOpeningKey ? OpenDailyMissions : ClaimFirstMission);
  PlayOnOwnDialog("Appear");
}

// dialogCanvas is read only in the opening step, so other steps can leave it unset.
void DailyMissionTutorialState::PlayOnOwnDialog(const char* state) const {
  if (key == kOpeningKey) dialogCanvas->GetInChildren<Animator>()->Play(state);
}

void StoryState::OnEnable() {
  hasClickChangeState = false;
  isShowingText = true;
  // Subscribed before the reveal starts so that its completion cannot be missed, and dropped on
  // completion so that entering the page again does not add a second handler.
  DisplayText->OnCompleteAnimationFadeIn.Subscribe(*this, [this] { OnFinishTextAnimation(); });
  DisplayText->StartAnimateVertexFadeInColors();
}

void StoryState::OnFinishTextAnimation() {
  isShowingText = false;
  DisplayText->OnCompleteAnimationFadeIn.Unsubscribe(*this);
}

void StoryState::OnClickChangeState() {
  if (isShowingText) return DisplayText->StopAnimateVertexFadeInColors();
  if (std::exchange(hasClickChangeState, true)) return;
  GetNode().SetActive(false);
  Machine().Next();
}

Routine TimeDelayTutorialState::Delay() {
  co_await RealSeconds(delay);
  Machine().Next();
}

void BtnSkipController::OnBtnSkipClick() {
  // Jumps by index, so adding or removing steps ahead of the goal means adjusting goToStateIndex.
  StateMachine->ChangeState(goToStateIndex);
  FirebaseServiceController::Instance().LogSkipStory(TextSkip);
}

}  // namespace tavora
