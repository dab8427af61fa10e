#include "foundation/ui/ui_controller.h"

#include "engine/engine.h"
#include "engine/ui/input.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"

namespace tavora {
namespace {

constexpr double kIdleSecondsBeforeHint = 5;
constexpr int kFirstHintLevel = 3;

}  // namespace

void UIController::Start() {
  SetUpUI();
  Store().showPopup = false;
  instructionTime = Time().now;
}

void UIController::Update() {
  if (!handObj || Scenes().Active().name != kDecorationScene) return;
  const auto& touch = Input().CurrentTouch();
  if (touch && touch->phase == TouchPhase::Began) {
    instructionTime = Time().now;
    return handObj->SetActive(false);
  }
  const bool idle = Time().now - instructionTime >= kIdleSecondsBeforeHint;
  if (idle && Store().Level() >= kFirstHintLevel && !Store().showPopup) handObj->SetActive(true);
}

void UIController::Play(const Ref<Animator>& group, const char* state) {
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

void UIController::ShowLisItemByItemTypeID([[maybe_unused]] const std::string& ID) {
  // TODO(ListItemInfoPanelController): Spawn(ListItemInfoPanelController, ID)
}

void UIController::CountListItem(int amount) {
  countListItem += amount;
  LogInfo("countListItem{}", countListItem);
}

void UIController::OnShowInfo([[maybe_unused]] const ItemRecord& iid) {
  // TODO(InfoDetailController): SetUpData(iid)
}

void UIController::ShowBuyEnergy() { OpenEnergyPurchase(energyPanelTemplate); }

void UIController::ShowDiscoveryReward([[maybe_unused]] const std::string& ItemID, [[maybe_unused]] int Level) {
  // TODO(DiscoveryRewardsPanel): instantiate DiscoveryRewardsTemplate and SetUpData(ItemID, Level)
}

void OpenEnergyPurchase([[maybe_unused]] const Template& panel) {
  // TODO(BuyEnergyController): Instantiate<BuyEnergyController>(panel).SetActionAfterClose()
}

}  // namespace tavora
