/*
 * Moves the heroine in two ways. A tap only moves `target`, and the path follower walks her there;
 * focusing on a node and rejoicing teleport her through SnapTo, which locks her until Unlock.
 * While she is locked, Update starts no random act and leaves the walking animation alone, so the
 * pose that Face sets is not overwritten. Whatever calls SnapTo must therefore see to a later
 * Unlock.
 */
#include "progression/decoration/character_ai.h"

#include "engine/engine.h"
#include "engine/stage/fingers.h"
#include "engine/stage/path_follower.h"
#include "foundation/core/animation_utilities.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/data_controller.h"
#include "progression/decoration/decoration_data_controller.h"

namespace tavora {
namespace {

constexpr float kLeastActPause = 6, kMostActPause = 8;
constexpr float kActAfterTapSeconds = 0.5f;
constexpr float kFocusHoldSeconds = 0.1f;
constexpr float kAdmireSeconds = 2;

}  // namespace

void CharacterAI::Awake() {
  BecomeInstance();
  aIPath = GetNode().Get<PathFollower>();
}

void CharacterAI::OnEnable() { MessageManager::Instance().AddSubcriber(RuxMessageType::OnLoadingCompleted, *this); }

void CharacterAI::OnDisable() { MessageManager::Instance().RemoveSubcriber(RuxMessageType::OnLoadingCompleted, *this); }

Routine CharacterAI::Arrive() {
  if (Store().IsDoneTutorial("10000000")) {
    co_await EndOfFrame();
    OnDisplayCharacterOnTaskPos();
  }
  co_await NextFrame();
  aIPath->canMove = true;
}

void CharacterAI::Handle(const Message&) {
  if (Prefs().GetInt(SHOULD_PLAY_HELLO) != 1) return;
  // Cleared before the greeting, so she says hello once for each time the preference is set to 1.
  Prefs().SetInt(SHOULD_PLAY_HELLO, 0);
  characterAnimator->SetTrigger(HELLO);
}

void CharacterAI::Update() {
  if (isMovementLocked) return;
  // With the last act at 20 seconds and a threshold of 7, the next one starts in the first
  // unlocked update after 27. Time spent locked counts too, so an act may follow right after
  // Unlock.
  if (Time().now - timeStamp > randomActThreshold) {
    randomActThreshold = LookRng().Range(kLeastActPause, kMostActPause);
    timeStamp = Time().now;
    characterAnimator->SetTrigger(ACT);
  }
  ShowWalking(*characterAnimator, aIPath->Velocity());
}

void CharacterAI::OnFingerTap(const Finger& finger) {
  Focus(finger.WorldPosition());
  characterAnimator->ResetTrigger();
  Invoke(Seconds(kActAfterTapSeconds), [this] { characterAnimator->SetTrigger(ACT); });
}

void CharacterAI::OnDisplayCharacterOnTaskPos() {
  aIPath->canMove = false;
  Send(RuxMessageType::OnFocusFurniture);
  aIPath->canMove = true;
}

void CharacterAI::Focus(const Node& subject) {
  SnapTo(subject);
  Face(subject);
  Invoke(RealSeconds(kFocusHoldSeconds), [this] { Unlock(); });
}

void CharacterAI::OnDecorationCompleted(const Node& furniture, float moveTime, bool shouldFocusNextTask) {
  StartRoutine(Rejoice(furniture, moveTime, shouldFocusNextTask));
}

// She is moved at once but turns and rejoices only when the camera has arrived. With a `moveTime`
// of 1 and an animation of 3 seconds, she is unlocked after about 1 + 3 + 2 = 6 seconds.
Routine CharacterAI::Rejoice(Ref<const Node> furniture, float moveTime, bool shouldFocusNextTask) {
  SnapTo(*furniture);
  co_await Seconds(moveTime);
  Face(*furniture);
  characterAnimator->SetTrigger(HAPPY);
  co_await NextFrame();
  AudioController::Instance().PlaySfx(happyClip);
  co_await Seconds(characterAnimator->skeletonAnimator->CurrentLength() + kAdmireSeconds);
  Unlock();
  // `back()` on an empty list is undefined, hence the check.
  if (shouldFocusNextTask && !Store().ListGameCurrentTasks.empty())
    DecorationDataController::Instance().FocusTask(Store().ListGameCurrentTasks.back());
}

void CharacterAI::SnapTo(const Node& subject) {
  const auto* spot = subject.Get<StandingSpot>();
  // A StandingSpot takes precedence over the node's own position; either is then moved to the
  // nearest walkable place.
  const Vec2 place = aIPath->grid->NearestWalkable(spot ? spot->position : subject.Position());
  aIPath->canMove = false;
  aIPath->Teleport(place);
  // The target comes along, or she would walk back to the old one once unlocked.
  target->SetPosition(place);
  characterAnimator->ResetTrigger();
  characterAnimator->SetFloat(SPEED, 0);
  isMovementLocked = true;
}

void CharacterAI::Face(const Node& subject) {
  // Measured from where she stands, so SnapTo has to come first. From (3,4) toward (2,5) the
  // difference is (-1,1): facing up, flipped. A difference of zero counts as up and unflipped.
  const Vec2 toward = subject.Position() - GetNode().Position();
  characterAnimator->SetFloat(ANGLE, toward.y < 0 ? kFacingDown : kFacingUp);
  characterAnimator->SetFlip(toward.x < 0);
}

void CharacterAI::Unlock() {
  aIPath->canMove = true;
  isMovementLocked = false;
}

}  // namespace tavora
