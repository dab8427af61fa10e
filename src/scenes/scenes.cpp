#include "scenes/scenes.h"

#include "foundation/core/scene_controller.h"
#include "scenes/board/merge_scene.h"
#include "scenes/restaurant/decoration_scene.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/startup/startup_scenes.h"

namespace tavora {

void RegisterScenes() {
  RegisterShellTemplates();
  Scenes().Register(kBootScene, BuildBootScene);
  Scenes().Register(kSplashScene, BuildSplashScene);
  Scenes().Register(kLoadingScene, BuildLoadingScene);
  Scenes().Register(kResetScene, BuildResetScene);
  Scenes().Register(kDecorationScene, BuildDecorationScene);
  Scenes().Register(kMergeScene, BuildMergeScene);
}

}  // namespace tavora
