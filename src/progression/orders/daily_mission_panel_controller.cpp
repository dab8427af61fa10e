/*
 * Fills the daily missions' panel, pays its milestones, and keeps the button that opens it in step
 * with the player's level. Start subscribes to the timer and the new-day message, then draws rows
 * and milestones from the progress held by DailyMissionsController. Taking a milestone changes the
 * saved count, and the redraw, the save and the red dot follow from it.
 */
#include "progression/orders/daily_mission_panel_controller.h"

#include <cmath>

#include "economy/offers/offer_clock.h"
#include "economy/offers/starter_offer.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/audio_controller.h"
#include "foundation/core/clock.h"
#include "foundation/core/message_manager.h"
#include "foundation/core/scene_controller.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/popup.h"
#include "foundation/ui/ui_controller.h"
#include "progression/orders/daily_missions_controller.h"

namespace tavora {
namespace {

constexpr Vec2 kRaisedForOffer{0, 150};

DailyMissionsController& Missions() { return DailyMissionsController::Instance(); }

}  // namespace

void DailyMissionPanelController::Start() {
  GlobalTimer::Instance().SubcribeITimer(*this);
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnNewDay, *this);
  SetUpData();
  OnTick();
  if (IsStarterPackActive()) ShowStarterPack();
}

void DailyMissionPanelController::SetUpData() {
  for (const auto& row : DailyMissionUIItems) row->SetUpData();
  CheckDailyMissionMileStone();
}

// The rows sort themselves, the claimable first and the claimed last, so their order in the list is not the missions'.
DailyMissionUIItem* DailyMissionPanelController::ShowFirstClaimable() {
  DailyMissionUIItem* first = nullptr;
  for (const auto& row : DailyMissionUIItems) {
    // A lower sibling index is nearer the top. Whether a row is claimable is read off its button,
    // so the rows must have been set up before.
    const bool nearer = !first || row->GetNode().SiblingIndex() < first->GetNode().SiblingIndex();
    if (row->btnClaim->ActiveSelf() && nearer) first = row.Get();
  }
  if (!first) return nullptr;
  if (auto* list = first->GetNode().GetInParents<ScrollView>()) list->SetOffset(list->OffsetOf(first->GetNode()));
  return first;
}

bool DailyMissionPanelController::IsStarterPackActive() const { return kNewStarterOffer.IsActive(); }

int DailyMissionPanelController::GetActivePack() const { return kNewStarterOffer.ActivePack(); }

void DailyMissionPanelController::ShowStarterPack() {
  starterPack = kNewStarterOffer.ShowBanner(starterPackTemplates);
  DailyPopup->anchoredPosition = kRaisedForOffer;
}

void DailyMissionPanelController::CheckDailyMissionMileStone() {
  const int taken = Store().GetGameData().DailyMissionMilstone;
  // Two claims for each of five milestones make ten: four claimed missions fill the bar to 0.4.
  imgBar->fillAmount = static_cast<float>(Missions().ClaimedCount()) /
                       (DailyMissionsController::kClaimsPerMilestone * kMilestoneItems.size());
  for (int i = 0; i < std::ssize(kMilestoneItems); ++i) {
    // Milestones are taken in order, so only the one at index `taken` can be claimable. With two
    // taken, 0 and 1 are ticked and 2 lights up once six missions are claimed.
    const bool claimable = i == taken && Missions().CanClaimMilestone();
    ListCanClaim[i]->SetActive(claimable);
    List1[i]->SetActive(!claimable);
    ListTick[i]->SetActive(i < taken);
  }
}

void DailyMissionPanelController::OnMilestoneRewardClick(int ID) {
  int& taken = Store().GetGameData().DailyMissionMilstone;
  // IDs count from 1 and `taken` from 0, so after two milestones only ID 3 passes; other clicks do
  // nothing.
  if (ID != taken + 1 || !Missions().CanClaimMilestone()) return;
  UIController::Instance().SpawnReward(kMilestoneItems.at(taken), *List1.at(taken), true);
  // `taken` refers to the saved record, so this both records the milestone and moves the index. It
  // comes after the reward is spawned, which needs the old index, and before the redraw and the
  // save.
  if (++taken == std::ssize(kMilestoneItems)) FirebaseServiceController::Instance().LogFinishDailyMission();
  CheckDailyMissionMileStone();
  Store().SaveData(false);
  Missions().CheckNotification();
  PlaySound("sfx_collect_experience");
}

void DailyMissionPanelController::OnTick() {
  // Rounded up, so a started second still counts: 0.4 seconds left are passed on as 1.
  txtTimeCOuntDown->SetText(ClockText(std::ceil(SecondsBetween(Clock::Now(), Clock::NextMidnight()))));
}

void DailyMissionPanelController::OnHide() {
  if (!ClosePopup(GetNode(), kSlowCloseSeconds)) return;
  GlobalTimer::Instance().UnSubcribeITimer(*this);
  StarterOffer::HideBanner(starterPack);
  Store().showPopup = false;
}

void DailyMissionBtn::Start() {
  MessageManager::Instance().AddSubcriber(RuxMessageType::OnDataChange, *this);
  Handle({RuxMessageType::OnDataChange});
  Missions().CheckNotification();
}

void DailyMissionBtn::Handle(const Message&) {
  const bool besideMainMenu = IsOnTopBar && Scenes().Active().name == kDecorationScene;
  if (besideMainMenu || Store().Level() < kFirstLevel) return GetNode().SetActive(false);
  // Only the variant outside the top bar is switched on here; the top bar's is left as it is.
  if (!IsOnTopBar) GetNode().SetActive(true);
}

void DailyMissionBtn::SetActiveNotification(bool active) {
  goNotification->SetActive(active && Store().Level() >= kFirstLevel);
}

void DailyMissionBtn::OnBtnClick() {
  if (Store().Level() >= kFirstLevel) Instantiate(DailyMissionPanel);
}

}  // namespace tavora
