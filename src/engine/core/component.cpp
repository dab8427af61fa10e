/*
 * Passes a component's requests on to the current world's lifecycle and scheduler. The kind given
 * when a routine starts decides what ends it: `StopAllRoutines` reaches the timed ones,
 * `CancelInvokes` the invoked ones, and neither touches the async ones.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace tavora {
namespace {

// Both parameters are taken by value because the coroutine outlives the call; references could
// dangle after the first wait.
Routine CallAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

Scheduler& Routines() { return World::Current().scheduler; }

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  World::Current().lifecycle.Refresh(*this);
}

void Component::ResumeLateUpdate() {
  if (!std::exchange(lateUpdates, true)) World::Current().lifecycle.List(*this);
}

void Component::DestroyComponent() { World::Current().lifecycle.DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->ActiveInHierarchy()) return {};
  // Set before the start, because the routine runs at once to its first wait and may call
  // `StopAllRoutines` on the way.
  hasRoutines = true;
  return Routines().Start(std::move(routine), this, Scheduler::Kind::Timed);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Routines().Stop(*this, Scheduler::Kind::Timed);
}

RoutineHandle Component::StartAsync(Routine routine) {
  return Routines().Start(std::move(routine), this, Scheduler::Kind::Async);
}

RoutineHandle Component::Invoke(Wait wait, Action action) {
  return Routines().Start(CallAfter(wait, std::move(action)), this, Scheduler::Kind::Invoke);
}

void Component::CancelInvokes() { Routines().Stop(*this, Scheduler::Kind::Invoke); }

}  // namespace tavora
