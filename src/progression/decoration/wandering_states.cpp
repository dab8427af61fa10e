#include "progression/decoration/wandering_states.h"

#include "engine/core/random.h"
#include "engine/stage/path_follower.h"
#include "foundation/core/animation_utilities.h"

namespace tavora {

Routine IdleState::Pause() {
  co_await Seconds(LookRng().Range(idleMin, idleMax));
  Machine().Next();
}

void RandomDestinationState::OnEnable() {
  destinationSetter->target = destinations.at(LookRng().Range(0, static_cast<int>(destinations.size())));
  Machine().Next();
}

Routine MovingState::WatchWalk() {
  constexpr float kArrivalDistance = 0.1f;
  const Vec2 destination = destinationSetter->target->Position();
  // Someone may stand on the destination for good: then it ends as near as it could get.
  while (glm::distance(destinationSetter->GetNode().Position(), destination) > kArrivalDistance &&
         !destinationSetter->HasArrived()) {
    co_await NextFrame();
    ShowWalking(*characterAnimator, destinationSetter->Velocity());
  }
  characterAnimator->SetFloat(SPEED, 0);
  Machine().ChangeState(*nextState);
}

}  // namespace tavora
