/*
 * Runs the level panel, which shows a reached milestone, the current level or the finished
 * restaurant, in that order of preference. Start chooses the view. Claiming a milestone pays and
 * saves at once, while levelling up stores a reward multiplier and loads the decoration scene. The
 * doubled versions of both go through OfferVideo, which blocks a further video while one counts as
 * paid.
 */
#include "progression/orders/panel_level_controller.h"

#include "economy/ads/ads_controller.h"
#include "engine/engine.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

// Finished levels from this one on show GoLevelUp; earlier ones show GOLevelUpNoAds.
constexpr int kFirstDoublingLevel = 5;
constexpr std::array kGuideSteps{"6_claim_level1", "11_claim_level2", "18_claim_level3"};

bool IsReached(const MilestonesData& milestone) {
  // The player must be past every listed level: a milestone for levels 3 and 4 is reached at level
  // 5, not at 4. An empty list counts as reached.
  return std::ranges::all_of(milestone.LevelRequire, [](int level) { return level < Store().Level(); });
}

// Names its milestone, so that a video that pays late cannot claim the next one.
void ClaimMilestone(int id, int multiplier, const Ref<Node>& from) {
  const MilestonesData* milestone = Store().GetCurrentMilestonesData();
  if (!milestone || milestone->ID != id || !IsReached(*milestone)) return;
  UIController& ui = UIController::Instance();
  // The node may be gone by the time a video pays; the rewards then start from the UI's own node.
  // A multiplier of 2 spawns the whole list twice.
  for (int i = 0; i < multiplier; ++i) ui.SpawnRewards(milestone->Rewards, from ? *from : ui.GetNode(), "reward");
  // Moving the day on is what makes a repeated claim with the old id fail the check above, so it
  // belongs with the payment and before the save.
  ++Store().GetGameData().Day;
  Store().SaveData(false);
  PlaySound("sfx_reward");
}

void LeaveForLevelEnd(int multiplier) {
  // The multiplier travels through the preferences because this panel's scene is about to be
  // replaced.
  Prefs().SetInt(DataController::kLevelRewardTimesKey, multiplier);
  // Sent before the load, so that the strip of order cards drops its subscriptions first.
  Send(RuxMessageType::OnBackToMergeScene);
  SceneController::Instance().LoadScene(kDecorationScene, true, true);
}

}  // namespace

void MileStoneItemController::SetUpData(int status) {
  GoTick->SetActive(status == kReached);
  GoCurrent->SetActive(status == kCurrent);
  GoLock->SetActive(status == kLocked);
}

void PanelLevelController::Start() {
  // Hides every view first, so the chosen one has only to switch on its own groups.
  for (const auto& group : {GoProgress, GoLevel, GoLevelUp, GOLevelUpNoAds, GoMileStone, GoAllDone})
    group->SetActive(false);
  const MilestonesData* milestone = Store().GetCurrentMilestonesData();
  GoMilestoneReward->SetActive(milestone != nullptr);
  // The row is drawn for an unreached milestone too, and the panel then goes on to show the level
  // beneath it.
  if (milestone && ShowMilestoneRow(*milestone)) return ShowMilestone(*milestone);
  txtMilestoneTitle->GetNode().Parent()->SetActive(false);
  txtLevelTitle->SetKey("txt_player_level", {std::to_string(Store().Level())});
  const PlayerLevelData* level = Store().GetPlayerLevelData(Store().Level());
  // No data for the current level means that the player is past the last one.
  level ? ShowLevel(*level) : ShowRestaurantComplete();
}

bool PanelLevelController::ShowMilestoneRow(const MilestonesData& milestone) {
  using Pip = MileStoneItemController;
  txtDay->SetText(Store().GetGameData().Day);
  for (const int level : milestone.LevelRequire) {
    auto& pip = Instantiate<Pip>(pfItemMilsstone, *mlContain);
    pip.txtLevel->SetText(level);
    // At level 4, a milestone for levels 3, 4 and 5 shows reached, current and locked.
    pip.SetUpData(level < Store().Level() ? Pip::kReached : level == Store().Level() ? Pip::kCurrent : Pip::kLocked);
  }
  const bool reached = IsReached(milestone);
  BtnMilestonReward->SetActive(reached);
  GrayBtnMilestonReward->SetActive(!reached);
  return reached;
}

void PanelLevelController::ShowMilestone(const MilestonesData& milestone) {
  const std::string day = std::to_string(milestone.ID);
  GoMileStone->SetActive(true);
  AddRewardCards(milestone.Rewards, pfItemReward, *Contain);
  txtLevelTitle->GetNode().SetActive(false);
  txtMilestoneTitle->SetKey("txt_milestone_title", {day});
  txtLevelName->SetKey("name_day_" + day);
  imgLevelIcon->SetSprite(milestone.IconID);
}

void PanelLevelController::ShowLevel(const PlayerLevelData& level) {
  const bool finished = AreLevelOrdersDone();
  GoProgress->SetActive(true);
  GoLevel->SetActive(!finished);
  GoLevelUp->SetActive(finished && level.Level >= kFirstDoublingLevel);
  GOLevelUpNoAds->SetActive(finished && level.Level < kFirstDoublingLevel);
  BtnLevelUp->SetActive(finished);
  GrayBtnLeveUp->SetActive(!finished);
  const float progress = Store().GetTaskLevelProgress();
  const auto total = static_cast<float>(level.TaskRequire.size());
  imgProgressBar->fillAmount = progress;
  // Progress is a share from 0 to 1, so it is multiplied back into a count: 0.5 of four orders
  // reads "2/4". Rounding to whole numbers hides floating-point error.
  txtEXP->SetText(fmt::format("{:.0f}/{:.0f}", progress * total, total));
  txtLevel->SetText(level.Level);
  if (finished) tween::Scale(txtLevel->GetNode(), 1.1f, 0.25f).SetEase(Ease::InOutQuad).SetLoops(-1, true);
  txtLevelName->SetKey(fmt::format("name_level_{}", level.Level));
  AddRewardCards(level.Rewards, pfItemReward, *Contain);
  imgLevelIcon->SetSprite(level.IconID);
}

void PanelLevelController::ShowRestaurantComplete() {
  GoAllDone->SetActive(true);
  Contain->Parent()->SetActive(false);
  GrayBtnLeveUp->SetActive(false);
  txtLevelName->SetKey("txt_restaurant_complete");
}

void PanelLevelController::OnBtnClaimMilestoneClick() {
  // A second tap while the panel is closing must not claim again, since the day would by then name
  // the next milestone.
  if (IsClosing(GetNode())) return;
  OnHide();
  ClaimMilestone(Store().GetGameData().Day, 1, Contain);
}

void PanelLevelController::OnBtnClaimMilestoneX2Click() {
  // Captures the day and the node, not the panel, so the claim can still be paid after the panel
  // has gone. The day is the one at the tap, not at the payment.
  const Action claim = [id = Store().GetGameData().Day, from = Contain] { ClaimMilestone(id, 2, from); };
  OfferVideo("MilestoneX2", claim, [this] { OnHide(); });
}

void PanelLevelController::OnBtnLevelUpClick() {
  if (SceneController::Instance().isLoading) return;
  Ads().AfterInterstitial(&AdsController::currentDoneLevelCount, "LevelUp", DoLevelUp);
}

void PanelLevelController::DoLevelUp() {
  // Asked again because another scene load may have begun during the interstitial.
  if (SceneController::Instance().isLoading) return;
  LeaveForLevelEnd(1);
  const int level = Store().Level();
  // Levels 1 to 3 have a guide step, found at index level - 1; the bounds keep other levels out of
  // the array.
  if (level >= 1 && level <= std::ssize(kGuideSteps))
    FirebaseServiceController::Instance().LogUserGuideByStep(kGuideSteps[level - 1]);
}

void PanelLevelController::OnBtnLevelUpx2Click() {
  OfferVideo(
      "LevelUpx2", [] { LeaveForLevelEnd(2); }, nullptr);
}

void PanelLevelController::OfferVideo(const char* placement, Action grant, Action present) {
  if (hasClaimReward) return;
  // Holds the panel's own reaction, apart from `grant`, which pays without needing the panel.
  // `present` may be null, as it is for the level up.
  const Action markPaid = [this, present = std::move(present)] {
    hasClaimReward = true;
    if (present) present();
  };
  Ads().WatchVideo({placement, std::move(grant), this, markPaid, [this] { hasClaimReward = false; }});
}

void PanelLevelController::OnBtnPlayMergeClick() {
  // Where there is no main menu to start from, closing the panel is enough.
  if (!PlayFromMainMenu()) OnHide();
}

void PanelLevelController::OnHide() {
  ClosePopup(GetNode(), kSlowCloseSeconds);
  Store().showPopup = false;
}

}  // namespace tavora
