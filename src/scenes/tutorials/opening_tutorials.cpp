/*
 * Builds and registers the tutorials that lead from the story pages through the first order and
 * renovation to the reward queue and the inventory. Each builder lists its steps in playing order
 * on a Script and returns the finished root. Targets are passed as functions, so a panel need not
 * exist when the template is built. RewardQueue also hands on to OrderInformation, through the id
 * that the latter is registered under.
 */
#include "board/inventory/inventory_panel_controller.h"
#include "board/items/item_ids.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "board/scene/tutorial_ids.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/panel_level_controller.h"
#include "progression/tutorial/board_hooks.h"
#include "progression/tutorial/restaurant_hooks.h"
#include "scenes/restaurant/room_layout.h"
#include "scenes/tutorials/script.h"
#include "scenes/tutorials/tutorials.h"

namespace tavora {
namespace {

constexpr const char* kIceCube = "1_1_1";
constexpr const char* kEgg = "3_1_1";
constexpr const char* kEggCarton = "3_1_2";
constexpr int kCakeCounter = 112;
constexpr float kSkinSheetHeight = 560;

Node& Welcome(Node& parent) {
  const RoomLayout& cafe = Rooms().front();
  // The first room must hold a piece with this id, because the iterator is dereferenced without
  // being compared to the end.
  const PieceLayout& counter = *std::ranges::find(cafe.pieces, kCakeCounter, &PieceLayout::id);
  Script script(parent);
  script.Story({{.key = "tut_story_1", .picture = "room1_badge", .grandma = "wave"},
                {.key = "tut_story_2", .picture = "room1_badge", .grandma = "talk", .heroine = "happy"}});
  script.Talk(kHeroine, "tut_hello_1").With<SetTargetCamera>().targetPos = cafe.ToWorld(cafe.heroine);
  script.Talk(kGrandma, "tut_hello_2").With<SetCharacterTargetTutorial>().characterTarget = cafe.ToWorld(counter.stand);
  // The position goes to the hook that the tap calls, since With finds the one Ask has added.
  // ToWorld converts it from the room's own coordinates.
  script.Ask("tut_renovate", Named("taskBubble"), &InstructionTaskTutorial::OnClickTaskBtn)
      .With<InstructionTaskTutorial>()
      .targetPos = cafe.ToWorld(counter.bubble);
  script.Ask("tut_play_first", Inside<PanelLevelController>("BtnPlay"), &MainMenuTutorial::OnClickPlayBtn);
  return script.End();
}

Node& FirstOrder(Node& parent) {
  Script script(parent);
  script.Merge("tut_merge_ice", kIceCube);
  script.Watch(0.6f);
  // Two drops are asked for, because the merge that follows works on the same id and needs a pair.
  script.TapSource("tut_tap_fridge", item_id::kFridge, kEgg, 2);
  script.Watch(0.6f);
  script.Merge("tut_merge_eggs", kEgg);
  script.Watch(0.5f);
  script.Merge("tut_merge_cobweb", kEggCarton);
  script.Watch(0.8f);
  script.WaitForRewardPopup();
  // From here on a request is skipped when its button is missing, so the tutorial does not get
  // stuck on a step that no longer applies.
  script.Ask("tut_serve", Inside<NewTaskUIController>("BtnFinish"), &InstructionServeTutorial::OnBtnGoClick).IfThere();
  script.Watch(1);
  script.Ask("tut_level_ready", Named("BtnLevelPanel"), &InstructionFinishLevelTutorial::OnBtnFinishLevelClick)
      .IfThere();
  script
      .Ask("tut_level_up", Inside<PanelLevelController>("BtnLevelUp"),
           &InstructionFinishLevelTutorial::OnBtnFinishLevel2Click)
      .IfThere();
  return script.End();
}

Node& FirstRenovation(Node& parent) {
  Script script(parent);
  script.Watch(2);
  // No hook is given, so the tap presses the real button through the cue. ClearAbove hangs its box
  // on the cue's marker, which Ask has already made.
  script.Ask("tut_style", Inside<DecorationSkinPanel>("applyBtn")).Bright().ClearAbove(kSkinSheetHeight).IfThere();
  script.Watch(1);
  script.Talk(kHeroine, "tut_home_1");
  script.Talk(kGrandma, "tut_home_2");
  script.Ask("tut_play", Named("goBtnPlay"), &MainMenuTutorial::OnClickPlayBtn).With<MainMenuTutorial>().TutorialStep =
      MainMenuTutorial::kBackToBoard;
  return script.End();
}

Node& RewardQueue(Node& parent) {
  Script script(parent);
  // Calls without Ends: the tap reaches the hook, but the step does not end on the tap alone.
  script.Point("tut_queue", Named("tfInQueue")).Lasting().Calls(&QueueItemTutorial::OnClickQueueItem);
  script.Watch(0.7f);
  script.StoreItem("tut_store");
  // With finds the state that Show created and gives it back under its full type, since Step holds
  // it as the base class. The reference outlives the temporary Step, because the component belongs
  // to the node.
  auto& stored = script.Show("tut_stored", Named("BtnInventory")).With<GreetingTutorialState>();
  stored.shouldShowTutOrder = true;
  stored.pfTutShowOrderInfo = TutorialTemplate(GreetingTutorialState::kOrderInfoTutorial);
  return script.End();
}

Node& OrderInformation(Node& parent) {
  Script script(parent);
  script.Ask("tut_order_info", ShowOrderInfoController::FirstOrderSlot, &ShowOrderInfoController::OnShowOrderClick);
  script.Ask("tut_chain", Inside<ListItemInfoPanelController>("BtnClose")).Bright();
  script.Watch(0.3f);
  script.Show("tut_cook", ItemOnBoard(item_id::kFridge)).IfThere();
  return script.End();
}

Node& TakeFromInventory(Node& parent) {
  using Hook = GetItemFromInventoryTutorial;
  // Looks for the panel at each call and answers null while there is none, which is how a target
  // says that it is not there.
  const auto firstCell = []() -> Node* {
    const auto* panel = FindInScenes<InventoryPanelController>();
    return panel ? &panel->TaskContent->Child(0) : nullptr;
  };
  Script script(parent);
  script.Ask("tut_inventory_open", Named("BtnInventory"), &Hook::OnBtnInventoryClick)
      .With<Hook>()
      .isGetItemFromInventoryTutorial = true;
  script.Ask("tut_inventory_take", firstCell, &Hook::OnItemClick).Lasting();
  script.Ask("tut_inventory_close", Inside<InventoryPanelController>("BtnClose")).Bright().IfThere().PointFromAbove();
  script.Watch(0.4f);
  script.Merge("tut_merge_pair", item_id::kIceTray);
  return script.End();
}

}  // namespace

void RegisterOpeningTutorials() {
  RegisterTutorial("10000000", Welcome);
  RegisterTutorial("3_1_3", FirstOrder);
  RegisterTutorial("Story_2", FirstRenovation);
  RegisterTutorial(kQueueTutorial, RewardQueue);
  // RewardQueue asks for its follow-up by this same constant, so both uses have to change
  // together.
  RegisterTutorial(GreetingTutorialState::kOrderInfoTutorial, OrderInformation);
  RegisterTutorial("GetItemFromInventoryTutorial", TakeFromInventory);
}

}  // namespace tavora
