/*
 * Runs a state machine whose states are clips, with one current state on each layer. Every move to
 * a state goes through the protected Play, which resets the old clip, shows the first pose of the
 * new one and wakes the frame updates. LateUpdate takes pending triggers and transitions, advances
 * each layer and pauses itself once Settled finds nothing left to do.
 */
#include "engine/anim/animator.h"

#include "engine/core/time.h"

namespace tavora {

AnimatorState& Animator::AddState(std::string name, Clip clip, std::string next) {
  // A deque keeps its elements in place as it grows at the end, so the returned reference and the
  // layers' state pointers stay valid.
  AnimatorState& state = states.emplace_back();
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.next = std::move(next);
  return state;
}

void Animator::AddTrigger(std::string trigger, std::string state) { triggers[std::move(trigger)] = std::move(state); }

void Animator::AddTransition(std::string from, std::string to, std::function<bool(const Animator&)> condition) {
  transitions.push_back({std::move(from), std::move(to), std::move(condition)});
  ResumeLateUpdate();
}

void Animator::SetTrigger(const std::string& trigger) {
  pendingTriggers.insert(trigger);
  ResumeLateUpdate();
}

const AnimatorState* Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  return found == states.end() ? nullptr : &*found;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view name) {
  if (const AnimatorState* state = FindState(name)) Play(name, state->clip.Loops(), 1);
}

void Animator::Play(std::string_view name, bool loop, float pace) {
  const AnimatorState* state = FindState(name);
  if (!state) return;
  if (state->layer >= LayerCount()) layers.resize(state->layer + 1);
  // The old clip is reset before the new one poses, or nodes that only the old one moves would
  // keep its last pose.
  if (const AnimatorState* previous = Current(state->layer)) previous->clip.Reset();
  layers[state->layer] = {state, 0, loop, pace};
  ResumeLateUpdate();
  state->clip.Apply(0);
  if (state->onEnter) state->onEnter();
  for (const auto& behaviour : state->behaviours) behaviour->OnStateEnter(*this);
}

void Animator::OnEnable() {
  for (const AnimatorState& state : states)
    if (!Current(state.layer)) Play(state.name);
}

// Disabling the component only freezes it; switching the node off makes it start afresh.
void Animator::OnDisable() {
  if (GetNode().ActiveInHierarchy()) return;
  for (Layer& layer : layers)
    if (const AnimatorState* state = std::exchange(layer.state, nullptr)) state->clip.Reset();
}

void Animator::LateUpdate() {
  TakeTransitions();
  const float seconds = (realTime ? Time().realDelta : Time().delta) * speed;
  const bool seen = GetNode().InSight();
  for (int i = 0; i < LayerCount(); ++i)
    if (layers[i].state) Advance(layers[i], seconds, seen);
  // Most animators of a busy screen hold the last pose of a clip that played once; they rest until asked again.
  if (Settled()) PauseLateUpdate();
}

bool Animator::Settled() const {
  // A condition may turn true through SetFloat, which does not wake the animator, so transitions
  // keep it running.
  if (!transitions.empty() || !pendingTriggers.empty()) return false;
  return std::ranges::all_of(layers, [](const Layer& layer) {
    const AnimatorState* state = layer.state;
    return !state ||
           (!layer.loop && layer.time > state->clip.Length() && state->next.empty() && state->behaviours.empty());
  });
}

void Animator::TakeTransitions() {
  // The set is emptied first, so a trigger raised by a state being entered waits for the next
  // frame.
  for (const std::string& trigger : std::exchange(pendingTriggers, {}))
    if (const auto found = triggers.find(trigger); found != triggers.end()) Play(found->second);
  for (const Transition& transition : transitions) {
    const AnimatorState* from = FindState(transition.from);
    // At most one transition is taken per frame: the first added that starts from a current state
    // and whose condition holds.
    if (from && Current(from->layer) == from && transition.condition(*this)) return Play(transition.to);
  }
}

// A loop out of sight keeps its time but not its pose, which it takes up again on its next frame in sight; a clip
// that plays once always poses, so that it ends where it should.
void Animator::Advance(Layer& layer, float seconds, bool seen) {
  const AnimatorState& state = *layer.state;
  const float length = state.clip.Length();
  // A clip of 0.3 s going from 0.29 to 0.31 ends and poses at 0.3; on the next frame this is true
  // and the pose is left alone.
  const bool hadEnded = !layer.loop && layer.time > length;
  layer.time += seconds * layer.pace;
  const bool ended = !layer.loop && layer.time >= length;
  if (!hadEnded && (seen || !layer.loop))
    state.clip.Apply(ended || length <= 0 ? length : std::fmod(layer.time, length));
  for (const auto& behaviour : state.behaviours) behaviour->OnStateUpdate(*this);
  // A behaviour may have played another state during OnStateUpdate, and that choice takes
  // precedence over next.
  if (ended && !state.next.empty() && Current(state.layer) == &state) Play(state.next);
}

}  // namespace tavora
