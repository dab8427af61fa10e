// What both play scenes share: the top bar, the interface controller, the shared assets and the pool.
#pragma once

#include "foundation/core/resource_helper.h"
#include "foundation/ui/top_bar_controller.h"
#include "foundation/ui/ui_controller.h"
#include "scenes/kit/basics.h"

namespace tavora {

/// How far the top bar reaches down from the top of the screen.
inline constexpr float kTopBarHeight = 124;

struct PlayShell {
  kit::Part<UIController> ui;
  kit::Part<TopBarController> topBar;
  kit::Part<ResourceHelper> resources;
};

/// Adds the shell beside `canvas`, in the same scene. The scene binds the fields that are its own.
PlayShell AddPlayShell(Node& canvas);

enum class Corner { Left, Right, BottomLeft, BottomRight, TopRight };

/// Makes `group` slide in from its edge as one of the interface controller's corner groups.
void MakeCornerGroup(UIController& ui, Node& group, Corner corner);

/// Puts the hand that the interface controller shows on an idle restaurant screen over `target`.
void AddIdleHint(UIController& ui, Node& target);

}  // namespace tavora
