/*
 * Shows ticket progress on the board's bar and animates it whenever the stored progress moves on.
 * The first display copies the stored values at once; later changes enter through CSetupData,
 * which stops the running glide before SetupData starts another. SetupData then calls itself from
 * the end of each full glide until the shown level equals the stored one. The two current fields
 * hold what the bar shows, so they trail the stored progress while a glide runs.
 */
#include "economy/pass/in_game_event_pass_controller.h"

#include "economy/pass/event_pass_controller.h"
#include "economy/pass/event_pass_rules.h"
#include "engine/engine.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/top_bar_controller.h"

namespace tavora {

using namespace event_pass;

namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr int kFreeTicketProps = 2;

}  // namespace

void InGameEventPassController::Start() {
  // A season that ran out while the game was closed is ended by the entry, which may start after this.
  if (!IsUnderWay() || SecondsLeft() <= 0) return;
  const bool isTestDevice = FirebaseServiceController::Instance().IsTestDevice();
  cheatBtnPass->SetActive(isTestDevice);
  cheatBtnPass2->SetActive(isTestDevice);
  BtnEventPass->SetActive(!WasCompleted());
  SetupDataFirstTime();
  StartRoutine(CountDown());
}

void InGameEventPassController::SetupDataFirstTime() {
  const Progress progress = Progress::Stored();
  currentTicketPass = progress.tickets;
  currentLevelPass = progress.level;
  progress.Show(*imgCountTicket, *txtCountTicket, *txtLevel);
}

// An award during a glide takes over from it; two glides would both count the same level.
void InGameEventPassController::CSetupData() {
  tween::Kill(imgCountTicket->GetNode());
  SetupData();
}

void InGameEventPassController::SetupData() {
  const Progress goal = Progress::Stored();
  // A shown level above the stored one leaves the bar as it is, since glides only move forward.
  if (currentLevelPass > goal.level) return;
  if (currentLevelPass == goal.level) {
    txtCountTicket->SetText(goal.IsComplete() ? Tr("txt_pass_max") : goal.Pair());
    return GlideTo(goal.Fraction(), [this, goal] {
      txtLevel->SetText(goal.level + 1);
      currentTicketPass = goal.tickets;
    });
  }
  // Fills the bar for one level, then looks again. With level 2 shown and level 4 stored, it fills
  // twice, and the third pass glides to the fraction of level 4.
  GlideTo(1, [this] {
    // Must run before the increment below, so that the pair is that of the level just filled.
    txtCountTicket->SetText(Progress{Requirement(currentLevelPass), currentLevelPass}.Pair());
    txtLevel->SetText(++currentLevelPass + 1);
    imgCountTicket->fillAmount = 0;
    SetupData();
  });
}

void InGameEventPassController::GlideTo(float fill, Action then) {
  tween::To(imgCountTicket->GetNode(), imgCountTicket->fillAmount, fill, kGlideSeconds).OnComplete(std::move(then));
}

void InGameEventPassController::SpawnEarnEventPassEffect(Vec2 spawnPos, int amount) {
  PlaySound("sfx_collect_coins");
  SpawnEarnEventPassEffect(spawnPos, tfEventPass->Center(), amount);
}

void InGameEventPassController::SpawnEarnEventPassEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps(eventPassPropTemplate, spawnPos, desPos, amount);
}

Routine InGameEventPassController::CountDown() {
  return CountTimeLeft([this](const std::string& left) { txtCountdown->SetText(left); });
}

void InGameEventPassController::OnClickBar() { eventPassController->OnClickOpenEventPassPopup(); }

void InGameEventPassController::AddFreeTickets(int amount) {
  // The tickets fly only if they were stored, from this node's centre to the bar.
  if (StoreTickets(Progress::Stored().tickets + amount)) SpawnEarnEventPassEffect(GetNode().Center(), kFreeTicketProps);
  CSetupData();
}

}  // namespace tavora
