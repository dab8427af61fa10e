/*
 * Writes the feature tutorials as scripts: each function starts a Script under the given parent,
 * adds its steps in the order in which the player meets them, and returns the node that End
 * answers. A step's target is a way to look a node up, by name, inside a panel or through a
 * lambda, since the panel may open only after an earlier step. RegisterFeatureTutorials ties each
 * function to the id of its tutorial.
 */
#include "economy/offers/buy_energy_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/tutorial_start.h"
#include "progression/decoration/decoration_skin_panel.h"
#include "progression/orders/daily_mission_panel_controller.h"
#include "progression/orders/panel_level_controller.h"
#include "progression/orders/task_detail_panel.h"
#include "progression/orders/task_panel_controller.h"
#include "progression/tutorial/board_hooks.h"
#include "progression/tutorial/restaurant_hooks.h"
#include "scenes/tutorials/script.h"
#include "scenes/tutorials/tutorials.h"

namespace tavora {
namespace {

// The order follows the screens: the shop button opens the panel that holds Tab3, and the free
// supply's claimBtn is looked for last.
Node& FreeSupply(Node& parent) {
  Script script(parent);
  script.Ask("tut_shop_open", Named("BtnShop"), &ShopTutorial::OnClickBtnShop);
  script.Ask("tut_shop_tab", Inside<ShopPanelController>("Tab3"), &ShopTutorial::OnTabClick);
  script.Ask("tut_shop_free", Inside(ShopTutorial::FreeSupply, "claimBtn"), &ShopTutorial::OnClickFreeSupply);
  return script.End();
}

// It costs gems, so the player may tap past it. A video watched before it shows closes the panel as it ends, and
// the tutorial, held back meanwhile, then ends unseen rather than point into the closing panel.
Node& BuyEnergy(Node& parent) {
  Script script(parent);
  script.OverPopup();
  // Finding the panel is not enough, since one that is closing can still be in the scene; both
  // that case and a missing panel answer null.
  script.Needs([]() -> Node* {
    BuyEnergyController* panel = FindInScenes<BuyEnergyController>();
    return panel && !IsClosing(panel->GetNode()) ? &panel->GetNode() : nullptr;
  });
  script.Ask("tut_buy_energy", Inside<BuyEnergyController>("BtnGem"), &RechargeTutorial::OnClickBtnRechargeGem)
      .Optional()
      .Bright();
  return script.End();
}

Node& OrderDetail(Node& parent) {
  // One target serves as the script's condition and as its first step, so the two cannot drift
  // apart.
  const TutorialTarget claim = Inside<TaskDetailPanel>("claimBtn");
  Script script(parent);
  script.OverPopup();
  script.Needs(claim);
  script.Ask("tut_claim", claim, &TaskPanelTutorial::OnTaskDetailClickFinish);
  script.Watch(1.8f);
  script.Ask("tut_level_ready", Named("BtnLevel"), &TopBarTutorial::OnClickLevelBtn);
  script.Ask("tut_level_up", Inside<PanelLevelController>("BtnLevelUp"), &PanelLevelTutorial::OnBtnLevelUpClick);
  return script.End();
}

Node& OrderList(Node& parent) {
  // Being static, the id can be used in the lambda below without a capture.
  static constexpr const char* kGreetNeighbours = "1_4_1";
  // Answers null while the list is not open, and also when the open list has no row for this
  // order.
  const auto finish = []() -> Node* {
    const auto* list = FindInScenes<TaskPanelController>();
    const TaskItemController* row = list ? list->GetTaskItemController(kGreetNeighbours) : nullptr;
    return row ? row->BtnFinish.Get() : nullptr;
  };
  Script script(parent);
  script.OverPopup();
  // The component on the step gets the same id as the lookup, so that the row pointed at and the
  // order it reports on stay the same.
  script.Ask("tut_task_list", finish, &TaskPanelTutorial::OnClickFinishTask).With<TaskPanelTutorial>().taskId =
      kGreetNeighbours;
  return script.End();
}

Node& Decorating(Node& parent) {
  // These numbers also stand inside the names looked up below: 112 in "Furniture112" and 2 in
  // "Skin2". Change each pair together, or the step points at one thing while its component
  // expects another.
  constexpr int kCakeCounter = 112, kPatisserie = 2;
  // From a style's foot to the top of the title ribbon above the styles.
  constexpr float kStyleAndTitleHeight = 520;
  Script script(parent);
  // The button awaited is not the one that the first step asks for.
  script.Awaits(Named("goBtnPlay"));
  script.Ask("tut_decorate", Named("decorationBtn"), &MainMenuTutorial::OnClickDecorationBtn);
  script.Watch(1).Add<FocusFurnitureTutorial>().funitureId = kCakeCounter;
  // The search for the bubble is limited to this one piece of furniture, as other pieces may have
  // a bubble of the same name.
  script
      .Ask("tut_decorate_piece", Inside(Named("Furniture112"), "decorationBubble"),
           &RenovateBtnTutorial::OnClickRenovate)
      .With<RenovateBtnTutorial>()
      .furnitureId = kCakeCounter;
  // With answers the component and not the step, so it has to come last in the chain, after the
  // calls that shape the step.
  auto& preview =
      script.Ask("tut_decorate_skin", Inside<DecorationSkinPanel>("Skin2"), &DecorationSkinTutorial::OnClickSkin)
          .ClearAbove(kStyleAndTitleHeight)
          .PointFromAbove()
          .With<DecorationSkinTutorial>();
  preview.furnitureId = kCakeCounter;
  preview.skin = kPatisserie;
  return script.End();
}

Node& LevelProgress(Node& parent) {
  Script script(parent);
  script.Ask("tut_progress", Named("BtnLevel"), &TopBarTutorial::OnClickLevelBtn).Optional();
  return script.End();
}

Node& LongPress(Node& parent) {
  Script script(parent);
  script.Talk(kHeroine, "tut_hold_1");
  script.Talk(kGrandma, "tut_hold_2");
  return script.End();
}

Node& DailyOrders(Node& parent) {
  Script script(parent);
  script.Tell("tut_daily_order");
  script.Ask("tut_daily_list", Named("BtnTask"), &MergeGamePlayTutorial::OnClickTaskBtn).Optional();
  return script.End();
}

Node& DailyMissions(Node& parent) {
  // The panel pointer is not const, unlike the list in OrderList, because ShowFirstClaimable may
  // change the panel. A missing panel and a panel with nothing to claim both answer null, which is
  // why the claim step is marked IfThere.
  const auto claim = []() -> Node* {
    auto* panel = FindInScenes<DailyMissionPanelController>();
    const DailyMissionUIItem* row = panel ? panel->ShowFirstClaimable() : nullptr;
    return row ? row->btnClaim.Get() : nullptr;
  };
  Script script(parent);
  script.Awaits(Named("DailyMissionBtn"));
  script.OpenMissions("tut_missions", Named("DailyMissionBtn"));
  script.ClaimMission("tut_mission_claim", claim).IfThere();
  return script.End();
}

Node& SecondRestaurant(Node& parent) {
  Script script(parent);
  // The second page names no animation for the grandmother, so her pointer stays null and
  // AddStoryPerson leaves her out. The named fields must keep the order in which StoryPage
  // declares them.
  script.Story({{.key = "tut_next_door_1", .picture = "room1_badge", .grandma = "happy", .heroine = "happy"},
                {.key = "tut_next_door_2", .picture = "room2_badge", .heroine = "idle_nor"}});
  // The component sits on this last line of talk, after the story pages, and not on the story
  // itself.
  script.Talk(kGrandma, "tut_next_door_3").With<ShowRes2Tutorial>();
  return script.End();
}

}  // namespace

// An id need not resemble its function: "12000000" stands for OrderList. Renaming a function
// changes nothing for the player, but a changed id no longer matches whatever asks for the
// tutorial by the old one.
void RegisterFeatureTutorials() {
  RegisterTutorial("ShopTutorial", FreeSupply);
  RegisterTutorial("FirstBuyEnergy", BuyEnergy);
  RegisterTutorial("0_1_1_1", OrderDetail);
  RegisterTutorial("12000000", OrderList);
  RegisterTutorial("13000000", Decorating);
  RegisterTutorial("15000000", LevelProgress);
  RegisterTutorial("17000000", LongPress);
  RegisterTutorial("tut_dailyTask_2", DailyOrders);
  RegisterTutorial("ShowDailyMission", DailyMissions);
  RegisterTutorial("Story_OpenRes2", SecondRestaurant);
}

}  // namespace tavora
