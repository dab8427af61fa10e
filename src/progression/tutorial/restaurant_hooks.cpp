/*
 * Connects tutorial steps to the live controls of the restaurant, its panels and the shop. Each
 * hook looks its target up in the scenes when it acts, or sends a message that names a furniture
 * piece, so it holds no link to the panels themselves. A missing target makes the press do
 * nothing, and the tutorial carries on. Two of the hooks also report the player's progress to
 * analytics.
 */
#include "progression/tutorial/restaurant_hooks.h"

#include "economy/shop/daily_offer_element.h"
#include "economy/shop/shop_panel_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/decoration/character_ai.h"
#include "progression/decoration/decoration_item.h"
#include "progression/decoration/main_menu_state.h"
#include "progression/decoration/restaurant_camera.h"
#include "progression/orders/new_task_ui_controller.h"
#include "progression/orders/new_task_ui_item_controller.h"
#include "progression/orders/panel_level_controller.h"
#include "progression/orders/task_detail_panel.h"
#include "progression/orders/task_panel_controller.h"
#include "progression/tutorial/forward_to.h"

namespace tavora {
namespace {

// Passed to OnTabClick as the tab to show, so it must change if the shop numbers its tabs
// differently.
constexpr int kItemsTab = 2;

}  // namespace

void MainMenuTutorial::Start() { ForwardTo(&MainMenuState::UpdateDecorationBtn); }

void MainMenuTutorial::OnClickPlayBtn() {
  ForwardTo(&MainMenuState::OnClickStartBtn);
  // The hook can serve several steps, but only step 2 is reported. The report does not depend on
  // the start button having been found.
  if (TutorialStep == kBackToBoard) FirebaseServiceController::Instance().LogUserGuideByStep("7_backmerge_level2");
}

void MainMenuTutorial::OnClickDecorationBtn() { ForwardTo(&MainMenuState::OnClickDecorationBtn); }

// Names only the piece and no skin, whereas the message from DecorationSkinTutorial carries both.
void FocusFurnitureTutorial::Start() {
  Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{funitureId});
}

void DecorationSkinTutorial::OnClickSkin() {
  Send(RuxMessageType::OnChangeFurnitureSkin, ChangeFurnitureSkinPayload{furnitureId, skin});
}

// The pieces are gathered once, so one that enters the scenes later is not found by
// OnClickRenovate.
void RenovateBtnTutorial::Start() {
  for (DecorationItem* piece : FindAllInScenes<DecorationItem>()) decorationItems.emplace_back(piece);
}

// Presses the first piece with the id and stops there; an id that no gathered piece has does
// nothing.
void RenovateBtnTutorial::OnClickRenovate() {
  for (const Ref<DecorationItem>& piece : decorationItems)
    if (piece->id == furnitureId) return piece->OnClickRenovateBtn();
}

void SetTargetCamera::Start() {
  if (auto* camera = CameraFurnitureFocus::TryInstance()) camera->FocusPosition(targetPos);
}

// The camera move comes from the inherited Start, so targetPos must be set on this hook too.
void InstructionTaskTutorial::OnClickTaskBtn() {
  ForwardTo(&TopBarController::OnClickLevelBtn);
  FirebaseServiceController::Instance().LogUserGuideByStep("2_click_renovate");
}

void SetCharacterTargetTutorial::Start() {
  if (auto* heroine = CharacterAI::TryInstance()) heroine->Focus(characterTarget);
}

void ShowRes2Tutorial::Start() { ForwardTo(&CharacterAI::OnDisplayCharacterOnTaskPos); }

void TaskPanelTutorial::OnClickFinishTask() {
  const auto* list = FindInScenes<TaskPanelController>();
  // Either the panel or the row for taskId may be missing, and both cases end without a press.
  if (auto* row = list ? list->GetTaskItemController(taskId) : nullptr) row->OnBtnFinishClick();
}

void TaskPanelTutorial::OnTaskDetailClickFinish() { ForwardTo(&TaskDetailPanel::OnClickClaim); }

void TaskPanelTutorial::OnClickCloseTaskPanel() { ForwardTo(&TaskPanelController::OnHide); }

void TopBarTutorial::OnClickLevelBtn() { ForwardTo(&TopBarController::OnClickLevelBtn); }

void InstructionFinishLevelTutorial::OnBtnFinishLevelClick() { ForwardTo(&TopBarController::OnClickLevelBtn); }

// Needs the level panel in the scenes, which is what the first tap, on the top bar, is for.
void InstructionFinishLevelTutorial::OnBtnFinishLevel2Click() { ForwardTo(&PanelLevelController::OnBtnLevelUpClick); }

void PanelLevelTutorial::OnBtnLevelUpClick() { ForwardTo(&PanelLevelController::OnBtnLevelUpClick); }

void InstructionServeTutorial::OnBtnGoClick() {
  const auto* strip = FindInScenes<NewTaskUIController>();
  // The emptiness check must stay ahead of front(), which is undefined on an empty list.
  if (strip && !strip->taskItemControllers.empty()) strip->taskItemControllers.front()->OnBtnFinishClick();
}

// The free supply is told from the other offers by its node's name alone, so renaming that node
// makes this return null. Being static and returning a Node pointer, it also fits TutorialTarget.
Node* ShopTutorial::FreeSupply() {
  for (const DailyOfferElement* supply : FindAllInScenes<DailyOfferElement>())
    if (supply->GetNode().name == DailyOfferElement::kFreeSupplyName) return &supply->GetNode();
  return nullptr;
}

void ShopTutorial::OnClickBtnShop() { OpenShop(""); }

void ShopTutorial::OnTabClick() { ForwardTo(&ShopPanelController::OnTabClick, kItemsTab); }

void ShopTutorial::OnClickFreeSupply() {
  // The component needs no check of its own, since FreeSupply reached the node through it.
  if (const Node* supply = FreeSupply()) supply->Get<DailyOfferElement>()->OnClickFreeBtn();
}

}  // namespace tavora
