// The decoration mode, in which every renovated piece shows the bubble that opens its skins.
#pragma once

#include "engine/core/state_machine.h"

namespace tavora {

class MenuDecorationState : public State {
 public:
  static constexpr const char* kStateName = "MenuDecorationState";

  void OnClickMenuBtn();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tavora
