/*
 * Ties the names of the game's scenes and addressed templates to the functions that build them.
 * RegisterScenes has to run before the first scene is loaded or template asked for, since a name
 * without an entry leads to no builder.
 */
#include "scenes/scenes.h"

#include "engine/assets/assets.h"
#include "foundation/core/scene_controller.h"
#include "progression/orders/task_detail_panel.h"
#include "scenes/board/merge_scene.h"
#include "scenes/orders/order_screens.h"
#include "scenes/restaurant/decoration_scene.h"
#include "scenes/settings/settings_screens.h"
#include "scenes/shell/reward_popup.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/tutorials/tutorials.h"

namespace tavora {

void RegisterScenes() {
  RegisterShellTemplates();
  RegisterOpeningTutorials();
  RegisterItemTutorials();
  RegisterFeatureTutorials();
  // Only the functions are handed over here; no panel or scene is built yet.
  Assets().RegisterTemplate(kLoginPanelAddress, LoginPanelTemplate);
  Assets().RegisterTemplate(kTaskDetailAddress, TaskDetailTemplate);
  Scenes().Register(kBootScene, BuildBootScene);
  Scenes().Register(kSplashScene, BuildSplashScene);
  Scenes().Register(kLoadingScene, BuildLoadingScene);
  Scenes().Register(kResetScene, BuildResetScene);
  Scenes().Register(kDecorationScene, BuildDecorationScene);
  Scenes().Register(kMergeScene, BuildMergeScene);
}

}  // namespace tavora
