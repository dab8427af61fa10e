/*
 * Draws one row of the daily missions' panel, pays its reward and leads the player to where the
 * mission is done. SetUpData derives the whole look from the saved progress, so it can be called
 * again after a change. A claim marks the mission, pays, redraws and saves, then has the
 * milestones and the red dot catch up, as both depend on what is claimed.
 */
#include "board/scene/game_play_state.h"
#include "engine/engine.h"
#include "foundation/core/clock.h"
#include "foundation/core/tool_helper.h"
#include "foundation/core/utils.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/firebase_service_controller.h"
#include "foundation/ui/top_bar_controller.h"
#include "progression/orders/daily_mission_panel_controller.h"
#include "progression/orders/daily_missions_controller.h"
#include "progression/orders/order_rules.h"

namespace tavora {
namespace {

DailyMissionsController& Missions() { return DailyMissionsController::Instance(); }

// Coins grow with the player's level.
KeyValue RewardOf(const DailyMissionsData& mission) {
  KeyValue reward = mission.Rewards.at(0);
  // The product is formed as a double, so a large one reaches Saturated without overflowing an
  // int. 20 coins at level 7 become 140; other rewards keep their value.
  if (reward.Key == "Coin") reward.Value = std::to_string(Utils::Saturated(1.0 * CountOf(reward) * Store().Level()));
  return reward;
}

void ReportFirstClaimOfDay() {
  constexpr const char* kFirstClaimKey = "LogDailyMissionStart";
  // A missing or unreadable time counts as 0. The new time is stored only when this check lets the
  // claim through, so it stays that of the last reported claim.
  if (!ToolHelper::IsPassNextDay(ParseNumber<double>(Prefs().GetString(kFirstClaimKey, "0")).value_or(0))) return;
  Prefs().SetString(kFirstClaimKey, fmt::to_string(Clock::Now().local));
  FirebaseServiceController::Instance().LogStartDailyMission();
}

}  // namespace

DailyMissionPanelController& DailyMissionUIItem::Panel() const {
  return *Ref(GetNode().GetInParents<DailyMissionPanelController>());
}

void DailyMissionUIItem::SetUpData() {
  const DailyMissionsData& data = *Missions().GetDailyMissionsData(ID);
  const bool claimed = Missions().Progress(ID) == DailyMissionsController::kClaimed;
  const bool claimable = Missions().CanClaim(ID);
  // A claimed mission is saved as -1, which would read as "-1/3"; it is shown as full instead.
  const int shown = claimed ? data.Count : Missions().Progress(ID);
  goInfo->SetActive(!claimed);
  goClaimed->SetActive(claimed);
  btnClaim->SetActive(claimable);
  btnFind->SetActive(!claimable);
  const KeyValue reward = RewardOf(data);
  imgReward->SetSprite("icon_" + reward.Key);
  txtReward->SetText(reward.Value);
  txtName->SetKey(fmt::format("txt_Mission_Name_{}", ID));
  txtCount->SetText(fmt::format("{}/{}", shown, data.Count));
  // At least 1, so that a count of 0 does not divide by zero.
  imgProgress->fillAmount = static_cast<float>(shown) / static_cast<float>(std::max(data.Count, 1));
  imgIcon->grey = claimed;
  if (claimed) GetNode().SetAsLastSibling();
  if (claimable) GetNode().SetAsFirstSibling();
}

void DailyMissionUIItem::OnBtnClaimClick() {
  // A click on a row that cannot be claimed only redraws it.
  if (!Missions().CanClaim(ID)) return SetUpData();
  Prefs().SetInt("Has_claim_daily_mission", 1);
  ReportFirstClaimOfDay();
  // Marked before the redraw, the save and the milestone check below, which all depend on this
  // value.
  Missions().GetDailyMissionsSave(ID)->Value = std::to_string(DailyMissionsController::kClaimed);
  const KeyValue reward = RewardOf(*Missions().GetDailyMissionsData(ID));
  PayReward(reward, {.entries = {.gem = fmt::format("gem_earn_dailyMission_{}", ID)}});
  if (const auto currency = CurrencyOfKey(reward.Key))
    FindInScenes<TopBarController>(true)->SpawnEarnEffect(*currency, btnClaim->Center(), CountOf(reward));
  SetUpData();
  Store().SaveData(false);
  Panel().CheckDailyMissionMileStone();
  Missions().CheckNotification();
}

void DailyMissionUIItem::OnBtnFindClick() {
  Panel().OnHide();
  auto* bar = FindInScenes<TopBarController>(true);
  switch (static_cast<Mission>(ID)) {
    case Mission::Login:
      return;
    case Mission::TakeFreeOffer:
    case Mission::BuyShopItem:
      return bar->OnClickOpenShop("ItemsShop");
    case Mission::BuyEnergy:
      return bar->OnClickEnergyBtn();
    case Mission::BuySkin:
      // Off the board, closing the panel is all that happens.
      if (auto* board = GamePlayState::TryInstance()) board->OnClickMenuBtn();
      return;
    case Mission::UseTimeSkip:
      // On the board there is nothing to play towards: the shop sells the box of hourglasses.
      if (GamePlayState::TryInstance()) return bar->OnClickOpenShop("ItemsShop");
      // Off the board a time skip is treated like merging or finishing orders: the player is sent
      // to play.
      [[fallthrough]];
    default:
      PlayFromMainMenu();
  }
}

}  // namespace tavora
