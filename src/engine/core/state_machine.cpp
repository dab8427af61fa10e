/*
 * Keeps at most one current state among a node's children. Switching by index, by name or to the
 * next child ends in ChangeState(Node&), which records the new state before it switches any node.
 */
#include "engine/core/state_machine.h"

#include "engine/core/log.h"

namespace tavora {

void StateMachine::Awake() {
  for (const auto& child : GetNode().Children()) child->SetActive(false);
}

void StateMachine::Start() {
  // A state entered before this point takes precedence over the default.
  if (defaultState && !current) ChangeState(*defaultState);
}

void StateMachine::ChangeState(Node& state) {
  if (current.Get() == &state) return;
  // `current` changes first, so a state change made while the previous node is switched off starts
  // from the new state.
  if (const Ref<Node> previous = std::exchange(current, state)) previous->SetActive(false);
  // Leaving the previous state may itself have moved the machine on.
  if (current.Get() == &state) state.SetActive(true);
}

void StateMachine::ChangeState(int childIndex) {
  if (childIndex < 0 || childIndex >= GetNode().ChildCount())
    return LogWarning("{} has no state {}", GetNode().name, childIndex);
  ChangeState(GetNode().Child(childIndex));
}

void StateMachine::ChangeState(std::string_view name) {
  for (const auto& child : GetNode().Children())
    if (child->name == name) return ChangeState(*child);
  LogWarning("{} has no state {}", GetNode().name, name);
}

void StateMachine::Next() {
  // Without a current state this enters child 0.
  const int next = current ? current->SiblingIndex() + 1 : 0;
  if (next < GetNode().ChildCount()) ChangeState(next);
}

StateMachine& State::Machine() const {
  // Only the direct parent is asked, so a state nested deeper throws.
  if (auto* machine = GetNode().Parent()->Get<StateMachine>()) return *machine;
  throw std::logic_error(GetNode().Path() + " is not a child of a state machine");
}

}  // namespace tavora
