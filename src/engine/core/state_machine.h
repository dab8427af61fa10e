// A state machine whose states are its node's children: the current one is active, the others are not.
#pragma once

#include <string_view>

#include "engine/core/node.h"

namespace tavora {

/// Switches every child off when it wakes and enters `defaultState`, if set, when it starts.
class StateMachine : public Component {
 public:
  Ref<Node> defaultState;

  Node* CurrentState() const { return current.Get(); }
  /// Does nothing for the current state.
  void ChangeState(Node& state);
  void ChangeState(int childIndex);
  void ChangeState(std::string_view name);
  /// Enters the following child; on the last one the machine stays where it is.
  void Next();

 private:
  void Awake() override;
  void Start() override;

  Ref<Node> current;
};

/// A component on a state's node, entered in OnEnable and left in OnDisable.
class State : public Component {
 public:
  StateMachine& Machine() const;
};

}  // namespace tavora
