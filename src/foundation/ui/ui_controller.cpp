/*
 * Serves as the scene's switchboard for menu groups and information panels, and runs the idle
 * hint. Update measures the time since the last touch began and shows the hand once the player has
 * been idle and no popup is open. The other methods pass their arguments on to panels or animators
 * and keep hardly any state.
 */
#include "foundation/ui/ui_controller.h"

#include "board/info_bar/info_detail_controller.h"
#include "board/panels/discovery_rewards_panel.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "economy/offers/buy_energy_controller.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/popup.h"

namespace tavora {
namespace {

constexpr double kIdleSecondsBeforeHint = 5;
constexpr int kFirstHintLevel = 3;

}  // namespace

void UIController::Start() {
  SetUpUI();
  // Left raised, the flag would keep the hand hidden in Update.
  Store().showPopup = false;
  instructionTime = Time().now;
}

void UIController::Update() {
  if (!handObj || Scenes().Active().name != kDecorationScene) return;
  const auto& touch = Input().CurrentTouch();
  if (touch && touch->phase == TouchPhase::Began) {
    // A new touch hides the hand and starts the five seconds over.
    instructionTime = Time().now;
    return handObj->SetActive(false);
  }
  const bool idle = Time().now - instructionTime >= kIdleSecondsBeforeHint;
  // The flag is lowered early by some closings (a rating that leads on to feedback), so the screen is asked too.
  const bool quiet = !Store().showPopup && !PopupFrame::AnyOpen();
  if (idle && Store().Level() >= kFirstHintLevel && quiet) handObj->SetActive(true);
}

void UIController::Play(const Ref<Animator>& group, const char* state) {
  // A group that is not set is passed over, so a scene can do without some of them.
  if (group) group->Play(state);
}

void UIController::ShowAllMainMenuUI(bool /*ignoreTopMenu*/) {
  ShowLeft();
  ShowRight();
  ShowBottomLeft();
  ShowBottomRight();
  ShowTopRight();
}

void UIController::HideAllMainMenuUI(bool /*ignoreTopMenu*/) {
  HideLeft();
  HideRight();
  HideBottomLeft();
  HideBottomRight();
  HideTopRight();
}

void UIController::ShowLisItemByItemTypeID(const std::string& ID) {
  // Qualified, because the member of the same name, which holds the template, hides the class
  // here.
  tavora::ListItemInfoPanelController::Spawn(ListItemInfoPanelController, ID);
}

void UIController::CountListItem(int amount) {
  countListItem += amount;
  LogInfo("countListItem{}", countListItem);
}

void UIController::OnShowInfo(const ItemRecord& iid) {
  if (InfoDetailController) InfoDetailController->SetUpData(iid);
}

void UIController::ShowBuyEnergy() { OpenEnergyPurchase(energyPanelTemplate); }

void UIController::ShowDiscoveryReward(const std::string& ItemID, int Level) {
  Instantiate<DiscoveryRewardsPanel>(DiscoveryRewardsTemplate).SetUpData(ItemID, Level);
}

// A free function, so that the top bar can open the same panel without needing a UIController.
void OpenEnergyPurchase(const Template& panel) { Instantiate<BuyEnergyController>(panel).SetActionAfterClose(); }

}  // namespace tavora
